// Where the teasing scene's nodes stand and what its characters idle with.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/ThinkBubble.h"

namespace game::teasing {

// The three characters, in the order the idle routine takes them.
enum Character : int { Girl = 0, SecondBoy = 1, FirstBoy = 2 };
inline constexpr int kCharacterCount = 3;

struct CharacterSetup {
    const char* json = "";
    const char* atlas = "";
    DesignPlace place;
};

// I5_Width comes off every y after fitting.
inline constexpr CharacterSetup kCharacters[kCharacterCount] = {
    {"Teasing_Girl.json", "Teasing_Girl.atlas", {197.99f, -85.74f, -1.0f}},
    {"Teas_Boy_2.json", "Teas_Boy_2.atlas", {565.7f, -94.01f, -1.0f}},
    {"Boy_1_Teas.json", "Boy_1_Teas.atlas", {736.05f, -95.68f, -1.0f}},
};

// Idle picks, drawn by a 32-bit random number modulo the list's length: the girl says "Idle" five
// times in seven, a boy three times in four.
inline constexpr const char* kGirlIdles[] = {"Idle", "Idle", "Idle", "Idle_EB", "Idle", "Idle", "Smile"};
inline constexpr const char* kBoyIdles[] = {"Idle", "Idle", "Idle", "Idle_EB"};

inline constexpr const char* kBackground = "TV_bg.png";
inline constexpr const char* kNextButton = "next_btn use.png";
inline constexpr DesignPlace kNextPlace{384.0f, 512.0f};

inline constexpr const char* kBubble = "Thinking_popup 1.png";
inline constexpr DesignPlace kBubblePlace{311.12f, 808.51f};
inline constexpr float kBubbleScale = 1.1f;
inline constexpr const char* kThought = "What a stupid guys they are!";
inline constexpr const char* kSystemFont = "Arial Rounded MT Bold";
inline constexpr ThoughtStyle kThoughtStyle{
    .font = kSystemFont,
    .systemFont = true,
    .size = 25.0f,
    .box = {150.0f, 100.0f},
    .anchor = {0.0f, 1.0f},
    .place = {65.0f, 200.0f},
};

inline constexpr const char* kNarration =
    "Lisa just finished her class and she is waiting for her friends  in the lobby. They are planning to go to "
    "library for group study.";
inline constexpr const char* kNarrationVoice = "Lisa just finished her class and she is waiting.mp3";
inline constexpr float kNarrationDelay = 1.0f;
inline constexpr float kNarrationSeconds = 10.0f;
inline constexpr float kNarrationTail = 3.0f;

}  // namespace game::teasing
