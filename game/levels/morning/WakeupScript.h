// What level 1 says and when: the story card, the opening lines, the reminders, the wake-up chain's
// beats and where each node stands. Times of the chain are seconds after the wake tap.
#pragma once

#include <array>
#include <cstdint>

namespace game::wakeup {

// A design-frame point; yI5 counts how many I5_Width to add to y after fitting (-1 takes it away).
struct Place {
    float x = 0.0f;
    float y = 0.0f;
    float yI5 = 0.0f;
};

// Story card.
inline constexpr float kCardVoiceDelay = 1.0f;
inline constexpr float kCardDuration = 10.4f;
inline constexpr const char* kCardText =
    "Finally school days are over and every girl wants to make her first college day most memorable. She has many "
    "dreams to accomplish in her new phase of life.";
inline constexpr const char* kCardVoice = "Finally school days are over and every girl wants to make her.mp3";

// Opening: the second line follows the first, and the layer stays busy a little longer so that the
// girl cannot be woken before she has been asked for.
inline constexpr const char* kAsleepVoice = "She is still asleep.mp3";
inline constexpr const char* kTapPromptVoice = "Tap on her to wake her up.mp3";
inline constexpr float kTapPromptDelay = 4.8f;
inline constexpr float kAfterTapPrompt = 2.0f;

// Reminders, one drawn at random each time; LevelScene and the level's LevelVariant row say when.
inline constexpr std::array<const char*, 5> kReminderVoices = {
    "Hey, its her special day, where are you.mp3",
    "She is still asleep, lets wake her up.mp3",
    "Hey, we need to wake her up, please come back.mp3",
    "She cant wait for her morning activities,where are you_.mp3",
    "Hey, come back.mp3",
};

// Wake-up chain, run by the zoom sprite.
inline constexpr float kZoomFadeTime = 0.5f;
inline constexpr float kZoomTime = 1.0f;  // the view swap follows
inline constexpr float kZoomScale = 3.0f;
inline constexpr uint8_t kZoomStartOpacity = 50;
inline constexpr float kWakeTime = 1.2f;
inline constexpr float kThinkTime = 7.2f;
inline constexpr float kBubbleTime = 5.0f;  // the layer's own wait while the bubble is up
inline constexpr float kParticlesTime = 17.2f;
inline constexpr float kBurstDelay = 1.0f;
inline constexpr float kLevelEndTime = 19.2f;

inline constexpr const char* kGoodMorningVoice = "Good morning.mp3";
inline constexpr const char* kAwaitedVoice = "Most awaited day is here.mp3";
inline constexpr const char* kExcitedVoice = "She is super excited.mp3";

inline constexpr const char* kWakeUpAnimation = "WakeUp";
inline constexpr const char* kThinkAnimation = "Think";
inline constexpr std::array<const char*, 2> kIdleAnimations = {"Idle", "Idle_EB"};
// The awake girl's animations are voiced by this file, with the animation's name, when it ships.
inline constexpr const char* kIdleVoiceFormat = "Wakeup_%s.mp3";

// The air conditioner's louvre: seven pictures there and back, 0.4 s each.
inline constexpr float kSwingFrameTime = 0.4f;
inline constexpr std::array<const char*, 12> kSwingFrames = {
    "WV_ac_swing_2.png", "WV_ac_swing_3.png", "WV_ac_swing_4.png", "WV_ac_swing_5.png",
    "WV_ac_swing_6.png", "WV_ac_swing_7.png", "WV_ac_swing_6.png", "WV_ac_swing_5.png",
    "WV_ac_swing_4.png", "WV_ac_swing_3.png", "WV_ac_swing_2.png", "WV_ac_swing_1.png",
};

// Node places.
inline constexpr Place kSwingPlace{388.0f, 832.0f, 1.0f};
inline constexpr Place kPillowPlace{461.0f, 737.0f, -1.0f};
inline constexpr Place kSleepingGirlPlace{360.0f, -70.0f, -1.0f};
inline constexpr Place kSleepParticlesPlace{637.0f, 779.0f, -1.0f};
inline constexpr Place kBedPlace{380.0f, 297.0f, -1.0f};
inline constexpr Place kAwakeGirlPlace{407.0f, 120.0f, -1.0f};
inline constexpr Place kBubblePlace{465.0f, 720.0f, 0.0f};
inline constexpr float kBubbleScale = 1.2f;
inline constexpr float kBubbleTextX = 60.0f;  // in the bubble's own space, top left of the text
inline constexpr float kBubbleTextY = 155.0f;
inline constexpr float kBubbleTextSize = 25.0f;
inline constexpr float kBubbleTextBox = 150.0f;
inline constexpr const char* kBubbleText = "Most awaited day is here.";
// The hint hand over the sleeping girl; it blinks zero times, so it is never seen.
inline constexpr Place kHintPlace{378.0f, 417.0f, 0.0f};
inline constexpr int kHintBlinks = 0;
// The point handed to the phase burst, which does not use it.
inline constexpr Place kBurstPoint{384.0f, 521.0f, 0.0f};

inline constexpr int kSleepParticlesZ = 500;
inline constexpr int kCardZ = 10000;
inline constexpr int kParticlesZ = 10000;

// Tags.
inline constexpr int kWokenTag = 50;  // on the sleeping girl once she has been tapped
inline constexpr int kCardTag = 1010;

// Tall screens: the layer is squashed (LevelScene's tall-screen rule), both backgrounds stretched.
inline constexpr float kTallBackgroundScaleY = 1.3f;

inline constexpr float kParked = 100000.0f;

}  // namespace game::wakeup
