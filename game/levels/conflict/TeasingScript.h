// The teasing as timelines: the 6 s that one tap on Next sets off (the boys laugh, the girl's thought
// shows, one boy nudges the other, the level ends), and the nudge the boys give each other every
// 10 s while the player waits.
#pragma once

#include "game/kit/Beats.h"
#include "game/levels/conflict/TeasingLayout.h"

namespace game::teasing {

inline constexpr int kTrack = 1;

// What the rows name: the three characters (by Character), then the girl's thought bubble; and the
// scene's calls.
enum TeasingNode : int { kBubbleNode = kCharacterCount };
enum TeasingCall : int { kClearCharacters };

inline constexpr const char* kFirstBoyLaugh = "Boy_1_Teasing.mp3";
inline constexpr const char* kSecondBoyLaugh = "Boy_2_Teasing.mp3";

inline constexpr float kThoughtAt = 1.0f;
inline constexpr float kNudgeAt = 4.0f;
inline constexpr float kLevelEndAt = 6.0f;

// From the tap on Next; the scene runs it on the button, which it has shrunk to scale 0.
inline constexpr Beat kTeasing[] = {
    // The boys burst out laughing together; the girl looks away.
    Beat::call(0.0f, kClearCharacters),
    Beat::queueAnimation(0.0f, FirstBoy, "Idle_To_Teasing", kTrack),
    Beat::queueAnimation(0.0f, FirstBoy, "Teasing", kTrack),
    Beat::queueAnimation(0.0f, FirstBoy, "Teasing", kTrack),
    Beat::queueAnimation(0.0f, FirstBoy, "Teasing_To_Idle", kTrack),
    Beat::effect(0.0f, kFirstBoyLaugh),
    Beat::queueAnimation(0.0f, SecondBoy, "Teasing", kTrack),
    Beat::effect(0.0f, kSecondBoyLaugh),
    Beat::queueAnimation(0.0f, Girl, "Left_Look_Sad", kTrack),
    Beat::queueAnimation(0.0f, FirstBoy, "Idle", kTrack, true),
    Beat::queueAnimation(0.0f, SecondBoy, "Idle", kTrack, true),
    // Her thought.
    Beat::show(kThoughtAt, kBubbleNode),
    Beat::setAnimation(kThoughtAt, Girl, "Teasing", kTrack),
    Beat::queueAnimation(kThoughtAt, Girl, "Teasing", kTrack),
    Beat::queueAnimation(kThoughtAt, Girl, "Teasing", kTrack),
    Beat::queueAnimation(kThoughtAt, Girl, "Teasing", kTrack),
    // One boy nudges the other, who laughs again.
    Beat::hide(kNudgeAt, kBubbleNode),
    Beat::setAnimation(kNudgeAt, FirstBoy, "Boy_Touch", kTrack),
    Beat::setAnimation(kNudgeAt, SecondBoy, "Touch_Boy", kTrack),
    Beat::queueAnimation(kNudgeAt, SecondBoy, "Teasing", kTrack),
    Beat::effect(kNudgeAt, kSecondBoyLaugh),
    Beat::setAnimation(kNudgeAt, Girl, "Teasing", kTrack),
    Beat::queueAnimation(kNudgeAt, Girl, "Teasing", kTrack),
    Beat::queueAnimation(kNudgeAt, Girl, "Teasing", kTrack),
    Beat::queueAnimation(kNudgeAt, Girl, "Left_Look_Sad", kTrack),
    Beat::queueAnimation(kNudgeAt, Girl, "Teasing", kTrack),
    Beat::queueAnimation(kNudgeAt, Girl, "Teasing", kTrack),
    // Everyone stands still under the level-complete popup.
    Beat::call(kLevelEndAt, kClearCharacters),
    Beat::endLevel(kLevelEndAt),
};

// While the player waits for Next, every 10 s from the scene's start.
inline constexpr float kNudgeEvery = 10.0f;
inline constexpr Beat kBoysNudge[] = {
    Beat::setAnimation(0.0f, FirstBoy, "Boy_Touch", kTrack),
    Beat::queueAnimation(0.0f, FirstBoy, "Idle", kTrack, true),
    Beat::setAnimation(0.0f, SecondBoy, "Touch_Boy", kTrack),
    Beat::queueAnimation(0.0f, SecondBoy, "Idle", kTrack, true),
};

}  // namespace game::teasing
