// Level 2's last scene: where the dressing room's nodes stand, what is said and when, and what the
// two taps on the next button do. Times of the end are seconds after the second tap.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/ThinkBubble.h"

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

inline constexpr DesignPlace kScreenPlace{580.0f, 562.0f};
inline constexpr int kScreenZ = 5;
inline constexpr DesignPlace kGirlPlace{501.81f, 386.21f};
inline constexpr float kGirlScale = 0.7f;
inline constexpr int kGirlZ = 6;
inline constexpr DesignPlace kShadowPlace{423.3f, 145.76f};
inline constexpr DesignPlace kHandPlace{464.0f, 552.0f};
inline constexpr stage::Vec2 kHandAnchor{0.0f, 1.0f};
inline constexpr int kHandZ = 10000;
inline constexpr DesignPlace kBubblePlace{594.44f, 926.95f};
inline constexpr float kBubbleScale = 1.1f;
inline constexpr int kBubbleZ = 10000;
inline constexpr DesignPlace kNextPlace{384.0f, 512.0f};
inline constexpr int kParticlesZ = 500;

// The thought in the bubble, hanging from its top left corner.
inline constexpr ThoughtStyle kThoughtStyle{
    .font = "Arial Rounded MT Bold",
    .systemFont = true,
    .size = 18.0f,
    .box = {150.0f, 150.0f},
    .anchor = {0.0f, 1.0f},
    .place = {53.99f, 201.01f},
};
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

// What the timelines name.
enum Cast : int { kGirlCast, kBubbleCast };
enum Call : int { kStartBlinking, kDressThoughtText, kAdmireBurst };

// Before the first tap, on the scene layer: taps wait until it is over.
inline constexpr const char* kOpeningVoice = "Lets give her the best look for her first day of  college.mp3";
inline constexpr Beat kOpening[] = {
    Beat::setAnimation(6.0f, kGirlCast, kToThinkAnimation, kGirlTrack),
    Beat::queueAnimation(6.0f, kGirlCast, kThinkAnimation, kGirlTrack),
    Beat::queueAnimation(6.0f, kGirlCast, kThinkAnimation, kGirlTrack),
    Beat::queueAnimation(6.0f, kGirlCast, kFromThinkAnimation, kGirlTrack),
    Beat::show(6.0f, kBubbleCast),
    Beat::effect(6.0f, "Today is my first day in the college and I want.mp3"),
    Beat::hide(11.11f, kBubbleCast),
    Beat::call(11.11f, kStartBlinking),
};

// The hand blinks three times every 6.9 s until the first tap; after it, once every 5.3 s.
struct Blink {
    uint8_t opacity = 0;
    float time = 0.0f;
};
inline constexpr float kHandWait = 5.0f;
inline constexpr std::array<Blink, 7> kFirstHandBlinks = {{
    {0, 0.2f}, {255, 0.3f}, {0, 0.3f}, {255, 0.3f}, {0, 0.3f}, {255, 0.3f}, {0, 0.2f},
}};
inline constexpr std::array<Blink, 2> kSecondHandBlinks = {{{0, 0.2f}, {255, 0.1f}}};

// The first tap: she steps behind the screen and changes; the hand comes back when she has.
inline constexpr DesignPlace kBehindScreenPlace{701.48f, 482.05f};
inline constexpr float kBehindScreenScale = 0.6f;
inline constexpr float kChanging = 3.0f;

// The second tap: she comes out dressed; the end follows on the scene layer.
inline constexpr DesignPlace kOutfitParticlePlace{435.91f, 649.77f};
inline constexpr float kOutfitParticleDelay = 0.14f;
inline constexpr const char* kAdmireVoice = "Wow! she looks gorgeous in this dress.mp3";
inline constexpr float kLevelEndTime = 11.5f;
inline constexpr Beat kEnd[] = {
    Beat::setAnimation(3.0f, kGirlCast, kToThinkAnimation, kGirlTrack),
    Beat::queueAnimation(3.0f, kGirlCast, kThinkAnimation, kGirlTrack),
    Beat::queueAnimation(3.0f, kGirlCast, kFromThinkAnimation, kGirlTrack),
    Beat::queueAnimation(3.0f, kGirlCast, kIdleAnimation, kGirlTrack),
    Beat::call(3.0f, kDressThoughtText),
    Beat::show(3.0f, kBubbleCast),
    Beat::effect(3.0f, "How about this dress_ This will look amazing on her.mp3"),
    Beat::hide(8.0f, kBubbleCast),
    Beat::effect(8.0f, kAdmireVoice),
    Beat::call(8.0f, kAdmireBurst),
    Beat::endLevel(kLevelEndTime),
};
inline constexpr DesignPlace kAdmireParticlePlace{384.0f, 512.0f};
inline constexpr float kAdmireParticleDelay = 0.14f;

}  // namespace game::getready
