// The idle side of LevelScene: reminder lines after a silence, and idle animations with voices.
#include "engine/audio/Audio.h"
#include "game/kit/LevelScene.h"
#include "game/kit/RandomPick.h"

namespace game {

namespace {

// Timer acts on the tick after this many, the 31st: about half a second of frames at 60 per
// second, or 31 seconds with IdleTick::Second.
constexpr int kTicksBeforeReminders = 30;
// The same number as kLipSyncTrack, so a lip animation set on an idle skeleton takes the place of
// its idle one.
constexpr int kIdleTrack = 1;

IdleLoop::Voicing voicingOf(const IdleVoiceRule& rule) {
    return rule.prefix == VoicePrefix::None ? IdleLoop::Voicing::Silent : IdleLoop::Voicing::EveryPlay;
}

}  // namespace

// Both forms use the key "Timer", the name by which the other methods unschedule it.
void LevelScene::scheduleTimer() {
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

// Either the count or the reminders may be running, so both keys go. The counter keeps its value;
// endReminders is the one that clears it.
void LevelScene::stopReminders() {
    unschedule("Timer");
    unschedule("Idle_Vocal");
}

void LevelScene::endReminders() {
    stage::Audio::instance().stopEffect(reminderVoiceId_);
    idleCounter_ = 0;
    stopReminders();
}

void LevelScene::endRemindersForGood() {
    stage::Audio::instance().stopEffect(lineVoiceId_);
    endReminders();
}

// First phase of a silence: counts ticks, then hands over to Idle_Vocal. The first reminder comes
// a full period after the handover, so with one-second ticks and a period of 20 it is heard at
// about 51 seconds.
void LevelScene::Timer() {
    if (++idleCounter_ <= kTicksBeforeReminders) return;
    unschedule("Timer");
    schedule([this](float) { Idle_Vocal(); }, variant_->reminderPeriod, "Idle_Vocal");
}

void LevelScene::Idle_Vocal() {
    // A reminder due under a popup is dropped, not kept for later.
    if (getChildByTag(kModalTag)) return;
    std::string line = reminderLine();
    if (line.empty()) return;
    stage::Audio& audio = stage::Audio::instance();
    if (variant_->oneVoice) audio.stopEffect(lineVoiceId_);
    // Done for every variant, so a reminder longer than the period does not overlap the next one.
    audio.stopEffect(reminderVoiceId_);
    reminderVoiceId_ = audio.playEffect(line);
}

std::string LevelScene::reminderLine() {
    NameList lines = reminderLines();
    return lines.empty() ? std::string() : std::string(randomPick(lines));
}

// Goes back from reminders to counting. With a threshold of 6, a counter of 5 returns early and
// the count runs on. The new count ticks once a second whatever the variant's tick, so after
// reminders have begun a Frame class waits 31 seconds, not 31 frames.
void LevelScene::Reset_Idle_Vocal() {
    if (idleCounter_ < variant_->resetThreshold) return;
    idleCounter_ = 0;
    schedule([this](float) { Timer(); }, 1.0f, "Timer");
    unschedule("Idle_Vocal");
}

void LevelScene::addIdleSkeleton(stage::SkeletonNode* skeleton, NameList animations, int routine) {
    if (!skeleton || routine < 0 || routine > 1) return;
    const IdleVoiceRule& rule = variant_->idle[routine];
    std::vector<IdleLoop>& loops = idleLoops_[routine];
    IdleLoop loop(skeleton, kIdleTrack, IdleLoop::Refill::WhenNothingQueued, IdleLoop::oneOf(animations));
    // loops.size() is read before the push, so it is this skeleton's index: the order of calls
    // decides which prefix each one gets under PerSkeleton.
    loop.voiced(voicingOf(rule), rule.format, voicePrefixFor(routine, loops.size()));
    loops.push_back(std::move(loop));
}

void LevelScene::stopIdleRoutine(int routine) { unschedule(routine == 0 ? "randoAnimation" : "randoAnimation2"); }

void LevelScene::randoAnimation() {
    for (IdleLoop& loop : idleLoops_[0]) loop.step();
}

void LevelScene::randoAnimation2() {
    for (IdleLoop& loop : idleLoops_[1]) loop.step();
}

// Gives nullptr when the list is too short: with two prefixes, PerSkeleton serves skeletons 0 and
// 1 and has none for 2.
const char* LevelScene::voicePrefixFor(int routine, std::size_t skeleton) const {
    NameList prefixes = idleVoicePrefixes();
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
