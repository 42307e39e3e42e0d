// What the treatment scene says and when: the opening narration, Lisa's four thoughts, the
// reminders, the idle animations, and the closing talk that ends level 7. Closing times are seconds
// after the closing starts, 4 s after the cast is on.
#pragma once

#include <array>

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

// The closing talk: each line shows its speaker's bubble with the text, sets the speaker's
// animation (and queues one behind it) and is spoken.
enum class Speaker { Lisa, John };
struct ClosingLine {
    float time = 0.0f;
    Speaker speaker = Speaker::Lisa;
    const char* animation = "";
    const char* queued = nullptr;
    const char* voice = "";
    const char* text = "";
};
inline constexpr std::array<ClosingLine, 4> kClosingLines = {{
    {4.0f, Speaker::Lisa, "Idle_To_Lipsing", "Lipsing_To_Idle", "Take care of yourself John.mp3",
     "Take care of yourself John."},
    {7.0f, Speaker::John, "Lipsing", "Lipsing", "Yeah Lisa, dont worry I am feel much more.mp3",
     "Yeah Lisa, don't worry I am feel much more better right now."},
    {12.16f, Speaker::John, "Lipsing", nullptr, "Your company is healing me faster.mp3",
     "Your company is healing me faster."},
    {15.76f, Speaker::Lisa, "Lipsing", nullptr, "Ha Ha Ha.mp3", "Ha Ha Ha"},
}};
// Then the bubbles go, two phase bursts are asked for (the second's delay replaces the first's, so
// one burst comes, 4 s on), the last line is said, and the level ends.
inline constexpr float kPraiseTime = 18.76f;
inline constexpr const char* kPraiseVoice = "Well done! you did a great job he is feeling well.mp3";
inline constexpr std::array<float, 2> kPraiseBurstDelays = {1.0f, 4.0f};
inline constexpr float kLevelEndTime = 23.76f;

}  // namespace game::treatment
