/*
 * Tops up the track first and then applies the voice rule to whatever the track holds, so an
 * animation queued in a step can be voiced in the same step. The last name and the last voice id
 * carry the voicing from one step to the next.
 */
#include "game/kit/IdleLoop.h"

#include "engine/action/DelayTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SoundHelpers.h"

namespace game {

// The picker copies the span, not the names, so the array behind it must outlive the loop.
IdleLoop::Picker IdleLoop::oneOf(NameList names) {
    return [names]() -> std::vector<const char*> {
        if (names.empty()) return {};
        return {randomPick(names)};
    };
}

IdleLoop::IdleLoop(stage::SkeletonNode* skeleton, int track, Refill refill, Picker pick)
    : skeleton_(skeleton), track_(track), refill_(refill), pick_(std::move(pick)) {}

// Both pointers are kept as they are, so the strings must live as long as the loop.
IdleLoop& IdleLoop::voiced(Voicing voicing, const char* format, const char* prefix) {
    voicing_ = voicing;
    format_ = format ? format : "";
    prefix_ = prefix;
    return *this;
}

void IdleLoop::step() {
    stage::TrackEntry* current = skeleton_->getCurrent(track_);
    // With WhenNothingQueued, A playing alone gets B queued behind it; the track then counts as
    // full until B becomes current.
    bool dry = refill_ == Refill::WhenEmpty ? !current : !current || !current->getNext();
    if (dry)
        for (const char* name : pick_())
            if (name) skeleton_->addAnimation(track_, name, false, 0.0f);
    switch (voicing_) {
    case Voicing::Silent:
        return;
    case Voicing::NewName:
        voiceNewName();
        return;
    case Voicing::EveryPlay:
        voiceEveryPlay();
        return;
    }
}

std::string IdleLoop::voiceFile(const std::string& animation) const {
    return stage::formatString(format_, prefix_, animation.c_str());
}

void IdleLoop::voiceNewName() {
    stage::TrackEntry* current = skeleton_->getCurrent(track_);
    if (!current || current->getAnimationName() == lastName_) return;
    // The name is noted before the prefix and file tests, so a missing file is looked up once per
    // change, and an animation repeated back to back is voiced only once.
    lastName_ = current->getAnimationName();
    if (!prefix_) return;
    std::string file = voiceFile(lastName_);
    if (stage::Files::instance().exists(file)) playSFX(file);
}

void IdleLoop::voiceEveryPlay() {
    stage::Audio& audio = stage::Audio::instance();
    stage::TrackEntry* current = skeleton_->getCurrent(track_);
    if (!current) return;
    const std::string& name = current->getAnimationName();
    // A new name clears the delay left by the previous animation, which would otherwise hold its
    // voice back.
    if (name != lastName_) {
        skeleton_->stopAllActions();
        if (voiceId_ != 0) audio.stopEffect(voiceId_);
        voiceId_ = 0;
    }
    // The delay on the skeleton lasts as long as the voiced animation.
    if (skeleton_->getNumberOfRunningActions() > 0 || !prefix_) return;
    std::string file = voiceFile(name);
    // Asked every frame; Files remembers each answer, a missing file included.
    if (!stage::Files::instance().exists(file)) return;
    lastName_ = name;
    skeleton_->runAction(stage::DelayTime::create(skeleton_->findAnimation(name)));
    // A repeat of the same name skips the block above, so its earlier voice, if longer than the
    // animation, is cut here.
    if (voiceId_ != 0) audio.stopEffect(voiceId_);
    voiceId_ = audio.playEffect(file);
}

}  // namespace game
