// The backend in place before the program chooses one: every call is accepted and nothing sounds.
#pragma once

#include "engine/audio/Audio.h"

namespace stage {

class SilentAudio : public Audio {
protected:
    bool startMusic(const std::string&, const std::string&, bool) override { return true; }
    void haltMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool musicActive() const override { return false; }
    void applyMusicVolume(float) override {}
    bool startEffect(const Effect&) override { return true; }
    void haltEffect(unsigned) override {}
    void pauseEffects() override {}
    void resumeEffects() override {}
    void haltEffects() override {}
    bool effectActive(unsigned) const override { return false; }
    void applyEffectsVolume(float) override {}
    void loadEffect(const std::string&, const std::string&) override {}
};

}  // namespace stage
