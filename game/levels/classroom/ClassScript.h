// What the classroom says and plays, and when: the opening, each story step's beats (seconds after
// the step begins, on the students of ClassLayout.h by their index), the links from step to step and
// the reminders.
#pragma once

#include <array>

#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"
#include "game/levels/classroom/ClassLayout.h"

namespace game::classroom {

inline constexpr const char* kMusic = "class view music.mp3";
inline constexpr const char* kBackground = "Class_bg.png";
inline constexpr const char* kNextButton = "Setting_Next.png";

inline constexpr DesignPlace kBackgroundPlace{384.0f, 512.0f};
// The Next button waits parked at scale 0 until the third message is shown.
inline constexpr DesignPlace kNextPlace{704.0f, 967.0f, 1.0f};
inline constexpr int kNextZ = 50;
inline constexpr int kParticlesZ = 50;
inline constexpr int kHintZ = 100;
inline constexpr DesignPlace kParticlesPlace{384.0f, 300.0f};
inline constexpr float kBurstDelay = 0.1f;
inline constexpr float kHintDelay = 0.5f;

// The story step numbers; the 20s are the boy calling her again between two messages. 8 is the
// step of the Next button, reached during step 7.
enum StoryStep : int {
    kBeforeStory = 0,
    kFirstCall = 1,
    kFirstPaper = 2,
    kFirstNote = 3,
    kSecondPaper = 4,
    kSecondNote = 5,
    kThirdPaper = 6,
    kThirdNote = 7,
    kNextButtonStep = 8,
    kSecondCall = 21,
    kThirdCall = 22,
};

// The story goes on by itself from these steps: the next one this long after the beat that asks.
struct StepLink {
    int step = 0;
    int next = 0;
    float delay = 0.0f;
};
inline constexpr std::array<StepLink, 5> kStepLinks = {{
    {kFirstCall, kFirstPaper, 4.0f},
    {kFirstNote, kSecondCall, 9.0f},
    {kSecondCall, kSecondPaper, 4.0f},
    {kSecondNote, kThirdCall, 9.0f},
    {kThirdCall, kThirdPaper, 4.0f},
}};
// After a message is written the note step starts this long after the paper closes.
inline constexpr float kNoteAfterPaper = 1.0f;

// Opening: the line, and 5 s later step 1 is scheduled, a second on.
inline constexpr const char* kOpeningVoice = "All the students are really excited for thei.mp3";
inline constexpr float kFirstStepDelay = 1.0f;
enum OpeningCall : int { kScheduleFirstStep };
inline constexpr Beat kOpening[] = {
    Beat::say(0.0f, kOpeningVoice),
    Beat::call(5.0f, kScheduleFirstStep),
};

// What the story beats call by number.
enum StoryCall : int {
    kScheduleNextStep,  // the step's link
    kShowNote,          // the note of the message just written, in the writer's hand
    kHideNote,
    kCallHer,        // one of the step's calling lines, drawn at random
    kSideSound,      // the girl's turn to the side, the step's own sound
    kBackGirlTurns,  // the girl at the back either looks round or looks at the writer
    kPaperReady,     // the hint hand on the paper, which may now be tapped
    kNextButtonUp,   // the burst, and the Next button grows in and pulses
    kReachNextStep,  // the step number becomes 8
};

// The writer bends over the paper: at the start of step 1 and of the two calling steps.
inline constexpr Beat kWriterWrites[] = {
    Beat::setAnimation(0.0f, Boy1, "Idle_To_Writting"),
    Beat::queueAnimation(0.0f, Boy1, "Writting_To_Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Speak_Idle"),
    Beat::queueAnimation(0.0f, Boy1, "Speak_Idle"),
    Beat::queueAnimation(0.0f, Boy1, "Speak_To_Writting"),
    Beat::queueAnimation(0.0f, Boy1, "Writting", 0, true),
};

inline constexpr Beat kStep1[] = {
    Beat::say(3.2f, "hey lisa.mp3"),
    Beat::effect(4.2f, "Girl_1_Side.mp3"),
    Beat::setAnimation(4.2f, Girl1, "Normal_side_normal"),
    Beat::queueAnimation(4.2f, Girl1, "Idle"),
    Beat::clear(6.2f, Girl2),
    Beat::queueAnimation(6.2f, Girl2, "Random"),
    Beat::queueAnimation(6.2f, Girl2, "Idle"),
    Beat::clear(6.2f, Boy2),
    Beat::effect(6.2f, "Boy_2_Looking_At_Boy_Writing.mp3"),
    Beat::setAnimation(6.2f, Boy2, "Looking_At_Boy_Writing"),
    Beat::queueAnimation(6.2f, Boy2, "Idle"),
    Beat::call(6.4f, kScheduleNextStep),
};

// Steps 2, 4 and 6: the paper waits for its tap.
inline constexpr const char* kTapPaperVoice = "Tap on the paper.mp3";
inline constexpr Beat kPaperWaits[] = {
    Beat::call(1.0f, kPaperReady),
    Beat::say(1.0f, kTapPaperVoice),
};

// Step 3, after "I miss you".
inline constexpr Beat kStep3[] = {
    Beat::call(0.0f, kShowNote),
    Beat::setAnimation(0.0f, Boy1, "Writting_To_Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Show_1"),
    Beat::queueAnimation(0.0f, Boy1, "Show_1_Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Show_1"),
    Beat::queueAnimation(0.0f, Boy1, "Show_1"),
    Beat::queueAnimation(0.0f, Boy1, "Speak_To_Writting"),
    Beat::queueAnimation(0.0f, Boy1, "Writting_To_Idle"),
    Beat::say(1.0f, "hey lisa.mp3"),
    Beat::say(3.0f, "I want to show you something.mp3"),
    Beat::effect(4.0f, "Girl_2_RIght_Talk.mp3"),
    Beat::setAnimation(4.0f, Girl2, "RIght_Talk"),
    Beat::queueAnimation(4.0f, Girl2, "Idle"),
    Beat::effect(4.0f, "Boy_2_Left_Girl.mp3"),
    Beat::setAnimation(4.0f, Boy2, "Left_Girl"),
    Beat::queueAnimation(4.0f, Boy2, "Idle"),
    Beat::queueAnimation(4.0f, Boy2, "Looking_At_Boy_Writing"),
    Beat::call(4.2f, kScheduleNextStep),
    Beat::call(4.5f, kHideNote),
    Beat::effect(5.0f, "Girl_1_Side.mp3"),
    Beat::setAnimation(5.0f, Girl1, "MU_Normal_To_Side"),
    Beat::queueAnimation(5.0f, Girl1, "MU_Side"),
    Beat::queueAnimation(5.0f, Girl1, "MU_Side"),
    Beat::queueAnimation(5.0f, Girl1, "MU_Side_To_Normal"),
    Beat::say(6.0f, "I miss you.mp3"),
};

// Steps 21 and 22: the writer calls her again and she turns, with the step's own sound.
inline constexpr Beat kCallingAgain[] = {
    Beat::call(3.2f, kCallHer),
    Beat::call(4.2f, kSideSound),
    Beat::setAnimation(4.2f, Girl1, "MU_Normal_To_Side"),
    Beat::queueAnimation(4.2f, Girl1, "MU_Side"),
    Beat::queueAnimation(4.2f, Girl1, "MU_Side_To_Normal"),
    Beat::call(4.2f, kBackGirlTurns),
    Beat::effect(4.2f, "Boy_2_Looking_At_Boy_Writing.mp3"),
    Beat::setAnimation(4.2f, Boy2, "Looking_At_Boy_Writing"),
    Beat::queueAnimation(4.2f, Boy2, "Idle"),
    Beat::call(4.4f, kScheduleNextStep),
};
inline constexpr std::array<const char*, 3> kCallingAgainVoices = {"lisa.mp3", "hey listen.mp3", "hey lisa.mp3"};
inline constexpr const char* kSecondCallSideSound = "Girl_1_Side2.mp3";
inline constexpr const char* kThirdCallSideSound = "Girl_1_Side3.mp3";

// Step 5, after "I kiss you".
inline constexpr Beat kStep5[] = {
    Beat::call(0.0f, kShowNote),
    Beat::setAnimation(0.0f, Boy1, "Writting_To_Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Show_2"),
    Beat::queueAnimation(0.0f, Boy1, "Show_2_Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Show_2"),
    Beat::queueAnimation(0.0f, Boy1, "Show_2"),
    Beat::queueAnimation(0.0f, Boy1, "Speak_To_Writting"),
    Beat::queueAnimation(0.0f, Boy1, "Writting_To_Idle"),
    Beat::say(1.0f, "lisa.mp3"),
    Beat::call(3.0f, kHideNote),
    Beat::effect(3.0f, "Girl_1_Side2.mp3"),
    Beat::setAnimation(3.0f, Girl1, "MU_Normal_To_Side"),
    Beat::queueAnimation(3.0f, Girl1, "MU_Side"),
    Beat::queueAnimation(3.0f, Girl1, "Side_2_Step_2"),
    Beat::queueAnimation(3.0f, Girl1, "Side_2_Step_3"),
    Beat::clear(4.0f, Girl2),
    Beat::queueAnimation(4.0f, Girl2, "Looking_At_Boy"),
    Beat::queueAnimation(4.0f, Girl2, "Idle"),
    Beat::effect(4.0f, "Boy_2_Laugh_At_Boy.mp3"),
    Beat::setAnimation(4.0f, Boy2, "Left_Girl"),
    Beat::queueAnimation(4.0f, Boy2, "Idle"),
    Beat::call(4.2f, kScheduleNextStep),
    Beat::say(5.0f, "I kiss you.mp3"),
};

// Step 7, after "I love you": she turns away sad, and the Next button comes.
inline constexpr const char* kMoveAheadVoice = "tap on the button to move ahead.mp3";
inline constexpr Beat kStep7[] = {
    Beat::call(0.0f, kShowNote),
    Beat::setAnimation(0.0f, Boy1, "Writting_To_Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Show_3"),
    Beat::queueAnimation(0.0f, Boy1, "Show_3_Speak"),
    Beat::queueAnimation(0.0f, Boy1, "Show_3"),
    Beat::queueAnimation(0.0f, Boy1, "Show_3"),
    Beat::queueAnimation(0.0f, Boy1, "Speak_To_Writting"),
    Beat::queueAnimation(0.0f, Boy1, "Writting_To_Idle"),
    Beat::call(1.0f, kCallHer),
    Beat::effect(3.0f, "Girl_1_Side3.mp3"),
    Beat::setAnimation(3.0f, Girl1, "MU_Normal_To_Side"),
    Beat::queueAnimation(3.0f, Girl1, "MU_Side"),
    Beat::queueAnimation(3.0f, Girl1, "Side_3_Step_2"),
    Beat::queueAnimation(3.0f, Girl1, "Side_3_Step_3"),
    Beat::queueAnimation(3.0f, Girl1, "Sad"),
    Beat::call(3.1f, kHideNote),
    Beat::clear(4.0f, Girl2),
    Beat::queueAnimation(4.0f, Girl2, "Looking_At_Boy"),
    Beat::queueAnimation(4.0f, Girl2, "Idle"),
    Beat::effect(4.0f, "Boy_2_Looking_At_Boy_Writing.mp3"),
    Beat::setAnimation(4.0f, Boy2, "Looking_At_Boy_Writing"),
    Beat::queueAnimation(4.0f, Boy2, "Idle"),
    Beat::call(4.2f, kReachNextStep),
    Beat::say(5.0f, "I love you.mp3"),
    Beat::call(7.2f, kNextButtonUp),
    Beat::say(7.2f, kMoveAheadVoice),
};
// An even draw calls "lisa", an odd one "hey lisa".
inline constexpr std::array<const char*, 2> kLastCallVoices = {"lisa.mp3", "hey lisa.mp3"};

// Reminders: at the Next button, while the paper is open (even draw first), otherwise (draw mod 4).
inline constexpr std::array<const char*, 2> kWritingReminders = {"He needs your help in writing the messag.mp3",
                                                                 "Hey write the message for her.mp3"};
inline constexpr std::array<const char*, 4> kStoryReminders = {
    "He needs your help to impress her.mp3",
    "He wants to show something to her.mp3",
    "Hey he likes her.mp3",
    "Hey where are you_ Come back.mp3",
};

// The praise the scene keeps for a good message; nothing asks for it.
inline constexpr std::array<const char*, 38> kPraise = {
    "amazing.mp3",      "awesome.mp3",        "beautiful.mp3",   "congratulations.mp3", "favourite.mp3",
    "febulous.mp3",     "fentastic.mp3",      "good one.mp3",    "gorgeous.mp3",        "great.mp3",
    "i love this one.mp3", "impressive.mp3",  "it suits me.mp3", "love it.mp3",         "lovely.mp3",
    "marvellous.mp3",   "mind blowing.mp3",   "nice.mp3",        "perfect.mp3",         "pretty.mp3",
    "so different.mp3", "sparkling.mp3",      "splended.mp3",    "stunning.mp3",        "stylish.mp3",
    "super cool.mp3",   "superb.mp3",         "terrific.mp3",    "thats great.mp3",     "thats perfect.mp3",
    "too good.mp3",     "unbelievable.mp3",   "unique.mp3",      "very good.mp3",       "very unique.mp3",
    "welldone.mp3",     "wonderful.mp3",      "wow.mp3",
};

}  // namespace game::classroom
