// The idle side of LevelScene: reminder lines after a silence, and idle animations with voices.
#include "engine/action/DelayTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/LevelScene.h"

namespace game {

namespace {

constexpr int kTicksBeforeReminders = 30;
constexpr int kIdleTrack = 1;

template <class List>
const char* drawFrom(const List& names) {
    return names[stage::Random::shared().next() % names.size()];
}

}  // namespace

void LevelScene::ScheduleTimer() {
    switch (variant_->tick) {
    case IdleTick::None:
        return;
    case IdleTick::Frame:
        schedule([this](float) { Timer(); }, "Timer");
        return;
    case IdleTick::Second:
        schedule([this](float) { Timer(); }, 1.0f, "Timer");
        return;
    }
}

void LevelScene::StopReminders() {
    unschedule("Timer");
    unschedule("Idle_Vocal");
}

void LevelScene::Timer() {
    if (++IdleCounter <= kTicksBeforeReminders) return;
    unschedule("Timer");
    schedule([this](float) { Idle_Vocal(); }, variant_->reminderPeriod, "Idle_Vocal");
}

void LevelScene::Idle_Vocal() {
    // A reminder due under a popup is dropped, not kept for later.
    if (getChildByTag(kModalTag)) return;
    std::string line = ReminderLine();
    if (line.empty()) return;
    stage::Audio& audio = stage::Audio::instance();
    audio.stopEffect(ReminderVocalId);
    ReminderVocalId = audio.playEffect(line);
}

std::string LevelScene::ReminderLine() {
    NameList lines = ReminderLines();
    return lines.empty() ? std::string() : std::string(drawFrom(lines));
}

void LevelScene::Reset_Idle_Vocal() {
    if (IdleCounter < variant_->resetThreshold) return;
    IdleCounter = 0;
    schedule([this](float) { Timer(); }, 1.0f, "Timer");
    unschedule("Idle_Vocal");
}

void LevelScene::AddIdleSkeleton(stage::SkeletonNode* skeleton, NameList animations, int routine) {
    if (!skeleton || routine < 0 || routine > 1) return;
    IdleSkeleton idle;
    idle.skeleton = skeleton;
    idle.animations = animations;
    idleSkeletons_[routine].push_back(std::move(idle));
}

void LevelScene::randoAnimation() { runIdleRoutine(0); }

void LevelScene::randoAnimation2() { runIdleRoutine(1); }

void LevelScene::runIdleRoutine(int routine) {
    stage::Audio& audio = stage::Audio::instance();
    // Skeletons whose idles have no voices only keep their queue: the voice steps would stop every
    // action the scene runs on them.
    bool voiced = variant_->idle[routine].prefix != VoicePrefix::None;
    std::vector<IdleSkeleton>& skeletons = idleSkeletons_[routine];
    for (std::size_t i = 0; i < skeletons.size(); ++i) {
        IdleSkeleton& idle = skeletons[i];
        stage::SkeletonNode* node = idle.skeleton;

        // Always one idle animation waiting behind the one that plays.
        stage::TrackEntry* current = node->getCurrent(kIdleTrack);
        if ((!current || !current->getNext()) && !idle.animations.empty())
            node->addAnimation(kIdleTrack, drawFrom(idle.animations), false, 0.0f);
        if (!voiced) continue;

        current = node->getCurrent(kIdleTrack);
        if (!current) continue;
        const std::string& name = current->getAnimationName();
        if (name != idle.lastVoiced) {
            node->stopAllActions();
            if (idle.voiceId != 0) audio.stopEffect(idle.voiceId);
            idle.voiceId = 0;
        }
        // The delay on the skeleton lasts as long as the voiced animation.
        if (node->getNumberOfRunningActions() > 0) continue;
        const char* prefix = voicePrefixFor(routine, i);
        if (!prefix) continue;
        std::string file = stage::formatString(variant_->idle[routine].format, prefix, name.c_str());
        // The routines ask every frame; Files remembers each answer, a missing file included.
        if (!stage::Files::instance().exists(file)) continue;
        idle.lastVoiced = name;
        node->runAction(stage::DelayTime::create(node->findAnimation(name)));
        if (idle.voiceId != 0) audio.stopEffect(idle.voiceId);
        idle.voiceId = audio.playEffect(file);
    }
}

const char* LevelScene::voicePrefixFor(int routine, std::size_t skeleton) const {
    NameList prefixes = IdleVoicePrefixes();
    switch (variant_->idle[routine].prefix) {
    case VoicePrefix::None:
        return nullptr;
    case VoicePrefix::First:
        return prefixes.empty() ? nullptr : prefixes[0];
    case VoicePrefix::PerSkeleton:
        return skeleton < prefixes.size() ? prefixes[skeleton] : nullptr;
    }
    return nullptr;
}

}  // namespace game
