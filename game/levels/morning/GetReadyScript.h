// Level 2's last scene: where the dressing room's nodes stand, what is said and when, and what the
// two taps on the next button do. Times of the end are seconds after the second tap.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace game::getready {

inline constexpr const char* kMusic = "college dress up music.mp3";
inline constexpr const char* kBackground = "getready_bg.png";
inline constexpr const char* kScreenPicture = "getready_object.png";
inline constexpr const char* kShadowPicture = "Common_shadow.png";
inline constexpr const char* kHandPicture = "HandIndication.png";
inline constexpr const char* kBubblePicture = "Thinking_popup 1.png";
inline constexpr const char* kNextPicture = "next_btn use.png";
inline constexpr const char* kGirlJson = "Stand_Bath_View.json";
inline constexpr const char* kGirlAtlas = "Stand_Bath_View.atlas";

inline constexpr stage::Vec2 kScreenPlace{580.0f, 562.0f};
inline constexpr int kScreenZ = 5;
inline constexpr stage::Vec2 kGirlPlace{501.81f, 386.21f};
inline constexpr float kGirlScale = 0.7f;
inline constexpr int kGirlZ = 6;
inline constexpr stage::Vec2 kShadowPlace{423.3f, 145.76f};
inline constexpr stage::Vec2 kHandPlace{464.0f, 552.0f};
inline constexpr stage::Vec2 kHandAnchor{0.0f, 1.0f};
inline constexpr int kHandZ = 10000;
inline constexpr stage::Vec2 kBubblePlace{594.44f, 926.95f};
inline constexpr float kBubbleScale = 1.1f;
inline constexpr int kBubbleZ = 10000;
inline constexpr stage::Vec2 kNextPlace{384.0f, 512.0f};
inline constexpr int kParticlesZ = 500;
inline constexpr float kTallBackgroundScaleY = 1.3f;
inline constexpr float kParked = 100000.0f;

// The thought in the bubble.
inline constexpr const char* kBubbleFont = "Arial Rounded MT Bold";
inline constexpr float kBubbleTextSize = 18.0f;
inline constexpr stage::Vec2 kBubbleTextPlace{53.99f, 201.01f};  // top left, in the bubble's space
inline constexpr stage::Size kBubbleTextBox{150.0f, 150.0f};
inline constexpr const char* kFirstThought =
    "Today is my first day in the college and I want to look different and stylish.";
inline constexpr const char* kDressThought = "How about this dress? This will look amazing on her?";

// She starts in her bathrobe: the outfit, the dress and the other right hand hidden.
inline constexpr std::array<const char*, 3> kGirlHiddenSlots = {"27", "Dress", "R_hand_1"};
// Behind the screen she changes: these show and the robe goes.
inline constexpr std::array<const char*, 2> kOutfitSlots = {"27", "R_hand_1"};
inline constexpr std::array<const char*, 7> kRobeSlots = {"4", "3_2", "3_1", "1_2", "1_1", "2", "Dress"};

inline constexpr int kGirlTrack = 1;
inline constexpr std::array<const char*, 10> kIdleAnimations = {
    "Down", "Idle", "Idle_EB", "Right", "Idle", "Lookarond", "Idle", "Left", "Idle", "Idle_EB",
};
inline constexpr std::array<const char*, 1> kVoicePrefixes = {"Bath_Front_"};
inline constexpr const char* kIdleAnimation = "Idle";
inline constexpr const char* kToThinkAnimation = "Idle_To_Think";
inline constexpr const char* kThinkAnimation = "Think";
inline constexpr const char* kFromThinkAnimation = "Think_To_Idle";

// Before the first tap.
inline constexpr const char* kOpeningVoice = "Lets give her the best look for her first day of  college.mp3";
inline constexpr float kThinkTime = 6.0f;
inline constexpr const char* kFirstThoughtVoice = "Today is my first day in the college and I want.mp3";
inline constexpr float kThoughtLength = 5.11f;

// The hand blinks three times every 6.9 s until the first tap; after it, once every 5.3 s.
struct Blink {
    float opacity = 0.0f;
    float time = 0.0f;
};
inline constexpr float kHandWait = 5.0f;
inline constexpr std::array<Blink, 7> kFirstHandBlinks = {{
    {0.0f, 0.2f}, {255.0f, 0.3f}, {0.0f, 0.3f}, {255.0f, 0.3f}, {0.0f, 0.3f}, {255.0f, 0.3f}, {0.0f, 0.2f},
}};
inline constexpr std::array<Blink, 2> kSecondHandBlinks = {{{0.0f, 0.2f}, {255.0f, 0.1f}}};

// The first tap: she steps behind the screen and changes.
inline constexpr stage::Vec2 kBehindScreenPlace{701.48f, 482.05f};
inline constexpr float kBehindScreenScale = 0.6f;
inline constexpr float kChanging = 3.0f;

// The second tap: she comes out dressed; the end follows.
inline constexpr stage::Vec2 kOutfitParticlePlace{435.91f, 649.77f};
inline constexpr float kOutfitParticleDelay = 0.14f;
inline constexpr float kDressThoughtTime = 3.0f;
inline constexpr const char* kDressThoughtVoice = "How about this dress_ This will look amazing on her.mp3";
inline constexpr float kAdmireTime = 8.0f;
inline constexpr const char* kAdmireVoice = "Wow! she looks gorgeous in this dress.mp3";
inline constexpr stage::Vec2 kAdmireParticlePlace{384.0f, 512.0f};
inline constexpr float kAdmireParticleDelay = 0.14f;
inline constexpr float kLevelEndTime = 11.5f;

}  // namespace game::getready
