// The paper-plane game's two popups: the result (level up, or game over and restart) and the rules.
// Design-frame points; the numbers hang from their boards' points.
#pragma once

#include "game/levels/classroom/PlaneThrowLayout.h"

namespace game::plane {

inline constexpr const char* kPopupBackdrop = "PopUp_Bg.png";
inline constexpr const char* kPanelFile = "PT_panel.png";
inline constexpr DesignPlace kPanelPlace{384.0f, 612.0f};
inline constexpr DesignPlace kTitlePlace{384.0f, 612.0f};
inline constexpr DesignPlace kPopupButtonPlace{377.0f, 360.0f};

// By the score the popup is made with: exactly 10 is a level up, anything else game over.
inline constexpr const char* kLevelUpTitle = "level_up.png";
inline constexpr const char* kOkButton = "PT_ok.png";
inline constexpr const char* kGameOverTitle = "PT_gameover.png";
inline constexpr const char* kRestartButton = "PT_restart_level.png";

// The result's boards, under the panel.
inline constexpr DesignPlace kResultClockBoard{552.0f, 282.0f};
inline constexpr DesignPlace kResultLifeBoard{552.0f, 212.0f};
inline constexpr DesignPlace kResultLevelBoard{200.0f, 282.0f};
inline constexpr DesignPlace kResultScoreBoard{200.58f, 212.0f};
inline constexpr const char* kResultClockFile = "CT_timer.png";

// The rules, letter for letter (two blanks before "points" in the third sentence).
inline constexpr const char* kRulesText =
    "Be a naughty student and have some fun with the paper plane in the class but avoid the attention of the class "
    "teacher and one student who looks back. Fly the plane towards your friends who are fed up with the class and get "
    "points. But be careful if you hit the plane to the attending students, you will loose  points. If you hit the "
    "teacher and would not get caught, you will get bonus points! Let's have some fun!";
inline constexpr const char* kRulesFont = "Arial Rounded MT Bold";
inline constexpr float kRulesTextSize = 27.0f;
inline constexpr float kRulesBoxWidth = 620.0f;
inline constexpr float kRulesBoxHeight = 500.0f;
inline constexpr DesignPlace kRulesTextPlace{49.02f, 359.74f};  // on the panel, top left of the text

// OK: a grow-shrink-settle press of 0.2 s steps; the popup goes 0.4 s after the tap.
inline constexpr float kOkPressStep = 0.2f;
inline constexpr float kOkPressGrow = 1.1f;
inline constexpr float kOkPressShrink = 0.8f;
inline constexpr float kRulesGoAfter = 0.4f;

}  // namespace game::plane
