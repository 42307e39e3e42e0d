// What the treatment scene says and when: the opening narration, Lisa's four thoughts, the
// reminders, the idle animations, and the closing talk that ends level 7. Closing times are seconds
// after the closing starts, 4 s after the cast is on.
#pragma once

#include <array>

#include "game/kit/Beats.h"
#include "game/levels/conflict/HospitalCommon.h"

namespace game::treatment {

inline constexpr const char* kMusic = "hospital view music.mp3";

// The narration card; two blanks before the last word, as the line is written.
inline constexpr float kNarrationDelay = 1.0f;
inline constexpr const char* kNarrationText =
    "John needs some inevitable treatments, let's give him some good  medications.";
inline constexpr const char* kNarrationVoice = "John needs some inevitable.mp3";
inline constexpr float kNarrationDuration = 5.33f;

// Lisa thinks aloud four times; while a bubble is up no tool is picked and no page turned.
struct Thought {
    const char* voice = "";
    const char* text = "";
    float hold = 0.0f;
};
inline constexpr std::array<Thought, 4> kThoughts = {{
    {"Why he did that_.mp3", "Why he did that?", 3.0f},
    {"Do he cares for me_.mp3", "Do he cares for me?", 2.5f},
    {"He might have feelings for me.mp3", "He might have feelings for me.", 3.16f},
    {"Something more than friendship.mp3", "Something more than friendship.", 3.16f},
}};
inline constexpr float kFirstThoughtAt = 8.0f;
inline constexpr const char* kThinkAnimation = "Think";

// One reminder every 30 s once nobody has touched the scene; the first touch off the pause button
// ends them for good.
inline constexpr std::array<const char*, 5> kReminders = {
    "Some more treatments are left, where are you_.mp3",
    "John needs the treatment,where are you_.mp3",
    "You are a good helper, please come back.mp3",
    "Hey, need your help during the medication,where are you_.mp3",
    "Hey, thanks for coming back, lets resume the treatments.mp3",
};

// Idle animations drawn at random, voiced by "<prefix>_<animation>.mp3" where such a file ships.
inline constexpr std::array<const char*, 4> kGirlIdles = {"Idle", "Idle_EB", "Idle", "Random"};
inline constexpr std::array<const char*, 6> kBoyIdles = {"Idle_EB", "Idle", "Random", "Idle", "Random2", "Idle"};
inline constexpr std::array<const char*, 2> kIdleVoicePrefixes = {"Girl_", "hospitle view_"};
inline constexpr const char* kIdleAnimation = "Idle";

// The closing talk, run by the ward's background: each line shows its speaker's bubble with the
// text, sets the speaker's animation and is spoken. Then the bubbles go, two phase bursts are asked
// for (the second's delay replaces the first's, so one burst comes, 4 s on), the praise is said, and
// the level ends.
enum ClosingCast : int { kClosingGirl, kClosingBoy, kLisaBubble, kJohnBubble };
enum ClosingCall : int {
    kTakeCareText,
    kFeelBetterText,
    kHealingText,
    kLaughText,
    kFirstPraiseBurst,
    kSecondPraiseBurst,
};
struct ClosingText {
    ClosingCast bubble = kLisaBubble;
    const char* text = "";
};
// By ClosingCall, up to the bursts.
inline constexpr std::array<ClosingText, 4> kClosingTexts = {{
    {kLisaBubble, "Take care of yourself John."},
    {kJohnBubble, "Yeah Lisa, don't worry I am feel much more better right now."},
    {kJohnBubble, "Your company is healing me faster."},
    {kLisaBubble, "Ha Ha Ha"},
}};
inline constexpr std::array<float, 2> kPraiseBurstDelays = {1.0f, 4.0f};
inline constexpr float kLevelEndTime = 23.76f;
inline constexpr Beat kClosingTalk[] = {
    Beat::show(4.0f, kLisaBubble),
    Beat::setAnimation(4.0f, kClosingGirl, "Idle_To_Lipsing", hospital::kCharacterTrack),
    Beat::queueAnimation(4.0f, kClosingGirl, "Lipsing_To_Idle", hospital::kCharacterTrack),
    Beat::say(4.0f, "Take care of yourself John.mp3"),
    Beat::call(4.0f, kTakeCareText),

    Beat::setAnimation(7.0f, kClosingBoy, "Lipsing", hospital::kCharacterTrack),
    Beat::queueAnimation(7.0f, kClosingBoy, "Lipsing", hospital::kCharacterTrack),
    Beat::show(7.0f, kJohnBubble),
    Beat::hide(7.0f, kLisaBubble),
    Beat::say(7.0f, "Yeah Lisa, dont worry I am feel much more.mp3"),
    Beat::call(7.0f, kFeelBetterText),

    Beat::setAnimation(12.16f, kClosingBoy, "Lipsing", hospital::kCharacterTrack),
    Beat::say(12.16f, "Your company is healing me faster.mp3"),
    Beat::call(12.16f, kHealingText),

    Beat::setAnimation(15.76f, kClosingGirl, "Lipsing", hospital::kCharacterTrack),
    Beat::hide(15.76f, kJohnBubble),
    Beat::show(15.76f, kLisaBubble),
    Beat::say(15.76f, "Ha Ha Ha.mp3"),
    Beat::call(15.76f, kLaughText),

    Beat::hide(18.76f, kLisaBubble),
    Beat::call(18.76f, kFirstPraiseBurst),
    Beat::say(18.76f, "Well done! you did a great job he is feeling well.mp3"),
    Beat::call(18.76f, kSecondPraiseBurst),

    Beat::endLevel(kLevelEndTime),
};

}  // namespace game::treatment
