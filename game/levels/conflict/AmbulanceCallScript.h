// The emergency call's phone: where its pad, call button and display stand in the phone's own space,
// the blink that marks the one live key, the clear spot and the call's sounds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/kit/DesignPlace.h"

namespace game::ambulance_call {

inline constexpr const char* kStoryBackground = "Story_Bg_Ipad_1.png";
inline constexpr const char* kPopupBackground = "PopUp_Bg.png";
inline constexpr const char* kPhoneBody = "Phone_Body.png";
inline constexpr const char* kDialPicture = "Phone_Dial_1.png";
inline constexpr const char* kCallButton = "Phone_Dial_2.png";
inline constexpr DesignPlace kDialPlace{83.0f, 126.0f};
// The call button's x is 257 fitted, less 80 unfitted.
inline constexpr DesignPlace kCallButtonPlace{.x = 257.0f, .y = 126.0f, .addX = -80.0f};

// Key n shows "PhoneNumber_<n + 1>.png" and adds its name to the number.
inline constexpr const char* kKeyPicture = "PhoneNumber_%d.png";
struct Key {
    const char* name;
    DesignPlace place;
};
inline constexpr std::array<Key, 12> kKeys = {{
    {"0", {175.0f, 210.0f}},
    {"1", {77.0f, 372.0f}},
    {"2", {180.0f, 373.0f}},
    {"3", {282.0f, 372.0f}},
    {"4", {77.0f, 318.0f}},
    {"5", {180.0f, 318.0f}},
    {"6", {282.0f, 318.0f}},
    {"7", {77.0f, 263.0f}},
    {"8", {180.0f, 263.0f}},
    {"9", {282.0f, 263.0f}},
    {"*", {77.0f, 208.0f}},
    {"#", {282.0f, 208.0f}},
}};
inline constexpr std::size_t kFirstKey = 9;  // "9" opens the number
inline constexpr std::size_t kNextKey = 1;   // "1" follows it, twice
inline constexpr const char* kNumber = "911";
// Between taps the number keeps its last 11 characters.
inline constexpr std::size_t kLongestNumber = 11;

// The display: the number grows to the left of its right end.
inline constexpr const char* kDisplayFont = "Abduction.ttf";
inline constexpr float kDisplaySize = 30.0f;
inline constexpr DesignPlace kDisplayPlace{274.0f, 465.0f};

// The live key (or call button) tints away by this much and back, a second each way, for ever.
inline constexpr float kBlinkStepTime = 1.0f;
inline constexpr int16_t kBlinkGreen = 100;

// The clear spot: a square of the layer, fitted at its corner only.
inline constexpr DesignPlace kClearSpotCorner{499.0f, 649.0f};
inline constexpr float kClearSpotSide = 20.0f;

inline constexpr const char* kCallVoice = "Call 911.mp3";
inline constexpr float kCallVoiceDelay = 0.5f;
inline constexpr const char* kKeySound = "dial number pad.mp3";
inline constexpr const char* kRing = "phone ring.mp3";
// From the ring to the fade into the ride.
inline constexpr float kRingToRide = 1.0f;
inline constexpr float kRideFadeTime = 1.0f;

}  // namespace game::ambulance_call
