// The desktop backend on SDL_mixer: MP3, OGG and WAV read through Files and decoded from memory by
// their content, whatever the file's extension. One open at a time; 64 effect channels.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace stage {

class SdlAudio : public Audio {
public:
    static constexpr int kChannels = 64;

    // Opens the sound device. When it cannot, one line is logged and nothing plays (isOpen() is false).
    SdlAudio();
    ~SdlAudio() override;

    bool isOpen() const { return open_; }
    // The mixer volume (0 to 1) of a playing effect: its gain times the effects volume; 0 when the id
    // is not playing.
    float effectVolume(unsigned id) const;

protected:
    bool startMusic(const std::string& file, const std::string& path, bool loop) override;
    void haltMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicActive() const override;
    void applyMusicVolume(float volume) override;

    bool startEffect(const Effect& effect) override;
    void haltEffect(unsigned id) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void haltEffects() override;
    bool effectActive(unsigned id) const override;
    void applyEffectsVolume(float volume) override;
    void loadEffect(const std::string& file, const std::string& path) override;

private:
    // Which effect a channel plays. The id is the generation check: a stale id finds no channel.
    struct Channel {
        unsigned id = 0;
        bool busy = false;
        float gain = 1.0f;
    };

    // Runs on the audio thread: only marks the channel free.
    static void channelFinished(int channel);
    int channelOf(unsigned id) const;
    int reserveChannel(unsigned id, float gain);
    void releaseChannel(int channel, unsigned id);
    Mix_Chunk* chunkFor(const std::string& file, const std::string& path);

    bool open_ = false;
    mutable std::mutex channelsMutex_;
    std::array<Channel, kChannels> channels_{};
    std::map<std::string, Mix_Chunk*> chunks_;  // by path; nullptr for a file that did not decode
    _Mix_Music* music_ = nullptr;
    std::vector<uint8_t> musicBytes_;  // the track streams from this memory
    bool pitchNoted_ = false;
};

}  // namespace stage
