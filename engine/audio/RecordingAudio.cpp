/*
 * Simulates playback without sound: effects are entries whose remaining time advance counts down,
 * and starting music only sets a flag.
 */
#include "engine/audio/RecordingAudio.h"

#include <iterator>

namespace stage {

std::vector<std::string> RecordingAudio::effectFiles() const {
    std::vector<std::string> files;
    for (const AudioCall& call : calls_)
        if (call.op == AudioCall::Op::PlayEffect) files.push_back(call.file);
    return files;
}

void RecordingAudio::advance(float seconds) {
    if (effectsPaused_) return;
    for (auto it = effects_.begin(); it != effects_.end();) {
        Playing& playing = it->second;
        // A 1-second effect advanced by 0.4 three times is erased on the third; looping ones lose
        // no time.
        if (!playing.loop) playing.remaining -= seconds;
        it = (!playing.loop && playing.remaining <= 0.0f) ? effects_.erase(it) : std::next(it);
    }
}

bool RecordingAudio::startMusic(const std::string&, const std::string&, bool) {
    musicActive_ = true;
    return true;
}

bool RecordingAudio::startEffect(const Effect& effect) {
    // The length is the one set when the effect starts, whatever its file.
    effects_[effect.id] = Playing{effect.loop, effectLength_};
    return true;
}

}  // namespace stage
