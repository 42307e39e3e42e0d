/*
 * Starts the effect in startWithTarget and ends it in stop, with the effect id as the link between
 * the two; a clone is rebuilt from the file, duration and loop flag.
 */
#include "game/kit/SoundAction.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Factory.h"

namespace game {

SoundAction* SoundAction::create(const std::string& file, float duration, int loop) {
    return stage::createInitialised<SoundAction>(
        [&](SoundAction& action) { return action.initWithFile(file, duration, loop); });
}

bool SoundAction::initWithFile(const std::string& file, float duration, int loop) {
    if (!initWithDuration(duration)) return false;
    fileName_ = file;
    loop_ = loop;
    return true;
}

void SoundAction::startWithTarget(stage::Node* target) {
    stage::IntervalAction::startWithTarget(target);
    // Each start overwrites the id, so stop acts on the latest sound.
    effectId_ = stage::Audio::instance().playEffect(fileName_, loop_ != 0, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    stage::Audio::instance().stopEffect(effectId_);
    stage::IntervalAction::stop();
}

// The copy begins with id 0 and does not take over a sound this step is playing.
SoundAction* SoundAction::clone() const { return create(fileName_, getDuration(), loop_); }

SoundAction* SoundAction::reverse() const { return clone(); }

}  // namespace game
