// What level 1 says and when: the story card, the opening lines, the reminders, the wake-up chain's
// beats and where each node stands. Times of the chain are seconds after the wake tap.
#pragma once

#include <array>
#include <cstdint>

#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/ThinkBubble.h"

namespace game::wakeup {

// Story card.
inline constexpr float kCardVoiceDelay = 1.0f;
inline constexpr float kCardDuration = 10.4f;
inline constexpr const char* kCardText =
    "Finally school days are over and every girl wants to make her first college day most memorable. She has many "
    "dreams to accomplish in her new phase of life.";
inline constexpr const char* kCardVoice = "Finally school days are over and every girl wants to make her.mp3";

// Opening: the second line follows the first, and the layer stays busy a little longer so that the
// girl cannot be woken before she has been asked for. Times after the first line.
inline constexpr const char* kAsleepVoice = "She is still asleep.mp3";
inline constexpr const char* kTapPromptVoice = "Tap on her to wake her up.mp3";
inline constexpr float kTapPromptTime = 4.8f;
inline constexpr float kOpeningBusyUntil = 6.8f;
inline constexpr Beat kOpening[] = {
    Beat::effect(kTapPromptTime, kTapPromptVoice),
    Beat::hold(kOpeningBusyUntil),
};

// Reminders, one drawn at random each time; LevelScene and the level's LevelVariant row say when.
inline constexpr std::array<const char*, 5> kReminderVoices = {
    "Hey, its her special day, where are you.mp3",
    "She is still asleep, lets wake her up.mp3",
    "Hey, we need to wake her up, please come back.mp3",
    "She cant wait for her morning activities,where are you_.mp3",
    "Hey, come back.mp3",
};

// The awake girl's animations play on this track, the idle ones among them drawn at random.
inline constexpr int kIdleTrack = 1;
inline constexpr std::array<const char*, 2> kIdleAnimations = {"Idle", "Idle_EB"};
// Her animations are voiced by "Wakeup_<animation>.mp3", when it ships.
inline constexpr const char* kIdleVoiceFormat = "%s_%s.mp3";
inline constexpr const char* kIdleVoicePrefix = "Wakeup";

// Wake-up chain: the zoom sprite fades in and grows, then runs the beats.
inline constexpr float kZoomFadeTime = 0.5f;
inline constexpr float kZoomTime = 1.0f;
inline constexpr float kZoomScale = 3.0f;
inline constexpr uint8_t kZoomStartOpacity = 50;
inline constexpr float kBurstDelay = 1.0f;  // after the celebration beat

// What the chain's beats name.
enum ChainCast : int { kAwakeGirlCast, kThinkBubbleCast };
enum ChainCall : int { kSwapViews, kWhileThinkingCall, kCelebrate };

inline constexpr Beat kWakeUpChain[] = {
    Beat::call(kZoomTime, kSwapViews),
    Beat::setAnimation(1.2f, kAwakeGirlCast, "WakeUp", kIdleTrack),
    Beat::effect(1.2f, "Good morning.mp3"),
    Beat::setAnimation(7.2f, kAwakeGirlCast, "Think", kIdleTrack),
    Beat::effect(7.2f, "Most awaited day is here.mp3"),
    Beat::show(7.2f, kThinkBubbleCast),
    Beat::call(7.2f, kWhileThinkingCall),
    Beat::call(17.2f, kCelebrate),
    Beat::endLevel(19.2f),
};
// Run by the scene layer from the think beat on, so that it stays busy while the bubble is up.
inline constexpr Beat kWhileThinking[] = {
    Beat::hide(5.0f, kThinkBubbleCast),
    Beat::effect(5.0f, "She is super excited.mp3"),
};

// The air conditioner's louvre: seven pictures there and back, 0.4 s each.
inline constexpr float kSwingFrameTime = 0.4f;
inline constexpr std::array<const char*, 12> kSwingFrames = {
    "WV_ac_swing_2.png", "WV_ac_swing_3.png", "WV_ac_swing_4.png", "WV_ac_swing_5.png",
    "WV_ac_swing_6.png", "WV_ac_swing_7.png", "WV_ac_swing_6.png", "WV_ac_swing_5.png",
    "WV_ac_swing_4.png", "WV_ac_swing_3.png", "WV_ac_swing_2.png", "WV_ac_swing_1.png",
};

// Node places.
inline constexpr DesignPlace kSwingPlace{388.0f, 832.0f, 1.0f};
inline constexpr DesignPlace kPillowPlace{461.0f, 737.0f, -1.0f};
inline constexpr DesignPlace kSleepingGirlPlace{360.0f, -70.0f, -1.0f};
inline constexpr DesignPlace kSleepParticlesPlace{637.0f, 779.0f, -1.0f};
inline constexpr DesignPlace kBedPlace{380.0f, 297.0f, -1.0f};
inline constexpr DesignPlace kAwakeGirlPlace{407.0f, 120.0f, -1.0f};
inline constexpr DesignPlace kBubblePlace{465.0f, 720.0f};
inline constexpr const char* kBubblePicture = "Thinking_popup 2.png";
inline constexpr float kBubbleScale = 1.2f;
inline constexpr const char* kBubbleText = "Most awaited day is here.";
inline constexpr ThoughtStyle kThoughtStyle{
    .font = "arial.ttf",
    .size = 25.0f,
    .box = {150.0f, 150.0f},
    .anchor = {0.0f, 1.0f},
    .place = {60.0f, 155.0f},  // in the bubble's own space, top left of the text
};
// The hint hand over the sleeping girl; it blinks zero times, so it is never seen.
inline constexpr DesignPlace kHintPlace{378.0f, 417.0f};
inline constexpr int kHintBlinks = 0;

inline constexpr int kSleepParticlesZ = 500;
inline constexpr int kCardZ = 10000;
inline constexpr int kParticlesZ = 10000;

// Tags.
inline constexpr int kWokenTag = 50;  // on the sleeping girl once she has been tapped
inline constexpr int kCardTag = 1010;

}  // namespace game::wakeup
