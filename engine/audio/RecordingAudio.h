// The test backend: keeps every call in order and plays nothing. Files are still looked up, so a
// missing sound returns 0 and is logged as in the game. Effects last a nominal length of game time:
// advance(seconds) moves that time on, and a non-looping effect ends once its length has passed
// (paused effects wait). Music never ends by itself.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace stage {

class RecordingAudio : public Audio {
public:
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // The files of the effects asked for, in order, those that did not play included.
    std::vector<std::string> effectFiles() const;

    void advance(float seconds);
    // How long every effect started from now on lasts; 1 s unless set.
    void setEffectLength(float seconds) { effectLength_ = seconds; }

protected:
    bool startMusic(const std::string& file, const std::string& path, bool loop) override;
    void haltMusic() override { musicActive_ = false; }
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool musicActive() const override { return musicActive_; }
    void applyMusicVolume(float) override {}

    bool startEffect(const Effect& effect) override;
    void haltEffect(unsigned id) override { effects_.erase(id); }
    void pauseEffects() override { effectsPaused_ = true; }
    void resumeEffects() override { effectsPaused_ = false; }
    void haltEffects() override { effects_.clear(); }
    bool effectActive(unsigned id) const override { return effects_.count(id) > 0; }
    void applyEffectsVolume(float) override {}
    void loadEffect(const std::string&, const std::string&) override {}

    void called(const AudioCall& call) override { calls_.push_back(call); }

private:
    struct Playing {
        bool loop = false;
        float remaining = 0.0f;
    };

    std::vector<AudioCall> calls_;
    std::map<unsigned, Playing> effects_;
    float effectLength_ = 1.0f;
    bool effectsPaused_ = false;
    bool musicActive_ = false;
};

}  // namespace stage
