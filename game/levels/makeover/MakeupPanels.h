// The make-up scene's two panels: the main panel of category buttons along the bottom (two a page,
// five pages) and the sub-panel column of item thumbnails on the left (four a page).
#pragma once

#include "engine/base/Math.h"

namespace game::makeover {

inline constexpr int kCategoryCount = 9;
inline constexpr int kMainPages = 5;
inline constexpr int kThumbsPerPage = 4;
// Thumbnail slots kept per category, and the categories the tables know (10 to 13 are never offered).
inline constexpr int kThumbSlots = 50;
inline constexpr int kTableCategories = 13;

// Items per category 1..13; only 1..9 have thumbnails.
inline constexpr int kItemCount[kTableCategories + 1] = {0, 10, 10, 8, 10, 10, 10, 10, 10, 10, 15, 14, 10, 10};

// Main panel: children of the panel layer at z 10. Their y is the base below plus the panel's lift
// (80) less 3t.
inline constexpr float kPanelLift = 80.0f;
inline constexpr int kPanelZ = 10;
inline constexpr const char* kPanelBg = "spa_pannel.png";
inline constexpr stage::Vec2 kPanelBgPlace{384.0f, 134.0f};
inline constexpr float kTallPanelScaleX = 1.25f;
inline constexpr const char* kPagePrev = "spa_priview-button.png";
inline constexpr const char* kPageNext = "spa_next-button.png";
inline constexpr stage::Vec2 kPagePrevPlace{50.0f, 230.0f};
inline constexpr stage::Vec2 kPageNextPlace{715.0f, 230.0f};

inline constexpr const char* kCategoryButtonPicture = "Makeupview_MainPanelThumb%d.png";
// Button i (1..9) selects category i; page p shows buttons 2p - 1 and 2p, page 5 button 9 alone.
inline constexpr stage::Vec2 kCategoryButtonPlaces[kCategoryCount] = {
    {269.0f, 219.0f}, {554.0f, 221.0f}, {290.0f, 267.0f}, {547.0f, 241.0f}, {242.0f, 216.0f},
    {543.0f, 264.0f}, {222.0f, 236.0f}, {546.0f, 256.0f}, {434.0f, 245.0f},
};

// Sparkles on the buttons, in the button's own space at z 10, numbered 1..19 in this order. Sparkle
// n waits (2 + u) × floor(n / 2); the first also plays "Star" looping on track 1 from the start.
struct ButtonSparkle {
    int button = 0;
    stage::Vec2 place;
};
inline constexpr int kButtonSparkleZ = 10;
inline constexpr float kButtonSparkleWait = 2.0f;
inline constexpr ButtonSparkle kButtonSparkles[] = {
    {1, {158.0f, 52.0f}}, {1, {244.0f, 50.0f}},
    {2, {27.0f, 63.0f}}, {2, {91.0f, 75.0f}}, {2, {245.0f, 48.0f}},
    {3, {63.0f, 62.0f}}, {3, {211.0f, 36.0f}},
    {4, {86.0f, 52.0f}}, {4, {118.0f, 52.0f}},
    {5, {83.0f, 56.0f}}, {5, {182.33f, 77.71f}},
    {6, {22.59f, 49.76f}}, {6, {65.52f, 126.63f}},
    {7, {68.0f, 146.0f}}, {7, {137.0f, 61.0f}},
    {8, {121.43f, 137.61f}}, {8, {121.43f, 70.72f}},
    {9, {72.51f, 117.65f}}, {9, {69.52f, 75.72f}},
};

// Page dots: on the scene layer beneath the background, at y 154 - 3.5t; made at (444, 444) first.
inline constexpr const char* kDotPicture = "Spa_YellowIndication.png";
inline constexpr const char* kCurrentDotPicture = "Spa_WhiteIndication.png";
inline constexpr int kDotZ = -11;
inline constexpr stage::Vec2 kDotBirthPlace{444.0f, 444.0f};
inline constexpr float kDotXs[kMainPages] = {331.0f, 356.0f, 381.0f, 406.0f, 431.0f};
inline constexpr float kDotY = 154.0f;
inline constexpr float kDotTallFactor = 3.5f;

// The panel toggle stays on the scene layer; a tap slides the panel layer this far down and back.
inline constexpr const char* kPanelToggle = "MV_panel_hide_btn.png";
inline constexpr stage::Vec2 kPanelTogglePlace{707.47f, 395.26f};
inline constexpr float kPanelDrop = 500.0f;
inline constexpr float kPanelSlideTime = 0.2f;

// Sub-panel: on the scene layer at z 10, not moved by the tall-screen offset.
inline constexpr int kSubPanelZ = 10;
inline constexpr const char* kSubPanelBg = "Makeup_Subpannel.png";
inline constexpr const char* kSubPanelUp = "Makeupview_SidePanelUp.png";
inline constexpr const char* kSubPanelNext = "Makeupview_SidePanelNext.png";
inline constexpr stage::Vec2 kSubPanelBgPlace{85.0f, 636.0f};
inline constexpr stage::Vec2 kSubPanelUpPlace{59.0f, 977.0f};
inline constexpr stage::Vec2 kSubPanelNextPlace{59.0f, 300.0f};

// Thumbnails "Makeup_Thumb_%d_%d.png" (category, item), standing on their slot (bottom centre).
// Item k of a category takes slot (k - 1) mod 4 of its column: x per slot, then y per slot.
inline constexpr const char* kThumbPicture = "Makeup_Thumb_%d_%d.png";
struct ThumbColumn {
    float x[kThumbsPerPage] = {};
    float y[kThumbsPerPage] = {};
};
inline constexpr ThumbColumn kThumbColumns[kCategoryCount] = {
    {{76.5f, 76.5f, 76.5f, 76.5f}, {815.5f, 654.77f, 491.03f, 323.31f}},
    {{71.51f, 71.51f, 70.51f, 70.51f}, {821.49f, 661.75f, 496.03f, 330.3f}},
    {{59.0f, 59.0f, 59.0f, 59.0f}, {836.0f, 685.0f, 529.0f, 363.0f}},
    {{59.0f, 59.0f, 59.0f, 59.0f}, {836.0f, 685.0f, 529.0f, 363.0f}},
    {{76.5f, 76.5f, 76.5f, 76.5f}, {822.49f, 658.7f, 495.03f, 331.3f}},
    {{81.5f, 81.5f, 81.5f, 81.5f}, {820.49f, 652.77f, 493.03f, 329.3f}},
    {{76.5f, 76.5f, 76.5f, 76.5f}, {822.49f, 658.7f, 495.03f, 331.3f}},
    {{74.51f, 74.51f, 74.51f, 74.51f}, {838.46f, 675.73f, 511.0f, 353.26f}},
    {{73.51f, 73.51f, 73.51f, 73.51f}, {820.49f, 659.76f, 503.01f, 344.28f}},
};

// Opacity flags of the arrows and the toggle: live, or dimmed (the toggle: the panel is down).
inline constexpr int kLive = 255;
inline constexpr int kDimmed = 150;

// Wiggles: the chosen category's button swings between -2 and +2 degrees, the item on the face
// between -1, 0 and +1.
inline constexpr float kCategoryWiggleAngle = 2.0f;
inline constexpr float kCategoryWiggleTime = 0.8f;
inline constexpr float kItemWiggleAngle = 1.0f;
inline constexpr float kItemWiggleTime = 0.2f;

}  // namespace game::makeover
