// One call made on the audio, with its arguments: what the program's trace writes and what the
// recording backend keeps for tests.
#pragma once

#include <cstdint>
#include <string>

namespace stage {

struct AudioCall {
    enum class Op : uint8_t {
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PlayEffect,
        StopEffect,
        PauseAllEffects,
        ResumeAllEffects,
        StopAllEffects,
        EffectsVolume,
        PreloadEffect,
    };

    Op op = Op::PlayEffect;
    std::string file;   // as the game named it
    unsigned id = 0;    // PlayEffect: the id returned (0: nothing played); StopEffect: the id asked for
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    float volume = 0.0f;  // MusicVolume, EffectsVolume: the value passed

    bool operator==(const AudioCall&) const = default;
};

// The trace's spelling of an operation: "sfx", "sfx-stop", "music", "music-stop", "volume"…
const char* audioOpName(AudioCall::Op op);

}  // namespace stage
