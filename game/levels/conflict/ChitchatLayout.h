// Where the messenger chat's nodes stand and what its characters idle with: the two figures at their
// phones, the two chat faces, the thought bubbles, the chat line, and the reminder lines.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/ThinkBubble.h"
#include "game/levels/conflict/ChitchatScript.h"

namespace game::chitchat {

// The four skeletons, in the order the idle routine takes them: the two figures at the phones (by
// Person), then the two chat faces.
enum Character : int { GirlAtPhone = Girl, BoyAtPhone = Boy, GirlFace = 2, BoyFace = 3 };
inline constexpr int kCharacterCount = 4;
constexpr int faceOf(int person) { return GirlFace + person; }

// A skeleton's design place and its scale.
struct CharacterSetup {
    const char* json = "";
    const char* atlas = "";
    DesignPlace place;
    float scale = 1.0f;
};

// In Character order; the creation routine makes the boy first, then the girl, then the faces.
inline constexpr CharacterSetup kCharacters[kCharacterCount] = {
    {"GIrl.json", "GIrl.atlas", {575.37f, -116.69f, -1.0f}},
    {"Chating_Boy.json", "Chating_Boy.atlas", {386.0f, -145.92f}},
    // The chat faces stand 140 higher, unfitted.
    {"Girl_Popup.json", "Girl_Popup.atlas", {.x = 184.12f, .y = -261.1f, .yI5 = -1.0f, .addY = 140.0f}, 1.2f},
    {"popup_boy.json", "popup_boy.atlas", {.x = 125.21f, .y = -523.67f, .yI5 = -1.0f, .addY = 140.0f}, 1.06f},
};

// Idle picks, drawn by a 32-bit random number modulo the list's length.
inline constexpr const char* kPhoneIdles[] = {"Idle", "Idle", "Idle", "Idle_EB"};
inline constexpr const char* kFaceIdles[] = {"Idle", "Idle", "Idle_EB"};
// Idle voices are "<prefix>_<animation>.mp3"; the girl's prefix already ends in an underscore.
inline constexpr const char* kVoicePrefixes[kCharacterCount] = {"boy_", "Girl", "Girl", "Girl"};

inline constexpr const char* kMusic = "chit chat view.mp3";
inline constexpr const char* kBackground = "boy-bg.png";
// The girl's room and the line beside it, at their plain places.
inline constexpr const char* kGirlRoom = "girl-bg.png";
inline constexpr stage::Vec2 kGirlRoomPlace{529.0f, 553.0f};
inline constexpr const char* kDivider = "white-line.png";
inline constexpr stage::Vec2 kDividerPlace{360.0f, 509.0f};

inline constexpr const char* kSystemFont = "Arial Rounded MT Bold";

// The thought bubbles, by Person; their text hangs from its top left corner inside the bubble.
struct BubbleSetup {
    const char* picture = "";
    DesignPlace place;
    const char* firstText = "";
};
inline constexpr BubbleSetup kBubbles[kPeople] = {
    {"Thinking_popup 2.png", {632.0f, 904.0f}, "Hello John!"},
    {"Thinking_popup 1.png", {254.0f, 897.0f}, "Hey!"},
};
inline constexpr float kBubbleScale = 1.1f;
inline constexpr ThoughtStyle kThoughtStyle{
    .font = kSystemFont,
    .systemFont = true,
    .size = 20.0f,
    .box = {130.0f, 150.0f},
    .anchor = {0.0f, 1.0f},
    .place = {60.0f, 200.0f},
};

// The chat line: a plain place (not fitted) lowered by I5_Width, its box hanging from the top left
// corner.
inline constexpr float kMessageSize = 30.0f;
inline constexpr stage::Size kMessageBox{450.0f, 150.0f};
inline constexpr stage::Vec2 kMessagePlace{250.0f, 290.0f};

inline constexpr const char* kNextButton = "next_btn use.png";
inline constexpr DesignPlace kNextPlace{384.0f, 512.0f};

inline constexpr const char* kNarration = "Lisa and John after a tiring day, having a casual chit chat on messenger.";
inline constexpr const char* kNarrationVoice = "Lisa and John after a tiring day, having a casual chit.mp3";
inline constexpr float kNarrationDelay = 1.0f;
inline constexpr float kNarrationSeconds = 3.5f;
inline constexpr float kNarrationTail = 3.0f;

// Picked by the lowest two bits of a 32-bit random number.
inline constexpr std::array<const char*, 4> kReminders = {
    "Hey where are you_ They are having.mp3",
    "Hey John and Lisa are talking about.mp3",
    "Hey come back help john in convincing her.mp3",
    "tap on the screen to continue.mp3",
};

}  // namespace game::chitchat
