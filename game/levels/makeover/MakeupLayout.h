// Where the make-up scene's nodes stand: the top row, the face layers, the sparkles and the hue
// slider. Design places are fitted to the window unless a comment says they stand in window units.
// t below is the tall-screen offset (44 on tall screens, else 0).
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"

namespace game::makeover {

inline constexpr float kTallOffset = 44.0f;

// A design point fitted to the window, axis by axis.
inline stage::Vec2 fittedPoint(const stage::Vec2& design) { return fitted(DesignPlace{design.x, design.y}); }
inline constexpr float kParked = 100000.0f;

// Top row, in window units. The scene arrows stand at x -700, outside the window; the done button is
// at (710.46, 964.22 + I5_Width). The pause button is the kit's, at (230 - I5_Width, 960 + 3t).
inline constexpr int kTopRowZ = 10000;
inline constexpr const char* kNextSceneArrow = "Setting_Next.png";
inline constexpr const char* kPrevSceneArrow = "Setting_Prev.png";
inline constexpr float kSceneArrowX = -700.0f;
inline constexpr float kSceneArrowY = 970.0f;
inline constexpr const char* kDoneButton = "Setting_Right.png";
inline constexpr stage::Vec2 kDonePlace{710.46f, 964.22f};
inline constexpr int kDoneZ = 100;

inline constexpr const char* kBackground = "Makeup_Bg.png";

// Layers of the scene layer.
inline constexpr int kItemParticlesZ = 1000000;
inline constexpr int kFinishParticlesZ = 100;
inline constexpr int kFaceLayerZ = 1;
inline constexpr int kSliderZ = 90;

// Face layers, back to front in the order they are added to the face layer (which stands 3t lower
// on tall screens). Equal z draws in order of addition; the closed-eye pictures at z 3 cover all.
enum FaceLayer : int {
    WhitePart,
    EyeClosed,
    EyeClosedShadow,
    EyeClosedLash,
    Eyeball,
    Body,
    Face,
    Eyebrow,
    EyeShadow,
    EyeLiner,
    Eyelash,
    Lips,
    Blush,
    NoseRingBack,
    NoseRing,
    Necklace,
    Hair,
    Earrings,
    Tikka,
    TikkaBack,
    kFaceLayerCount
};

struct FaceLayerRow {
    FaceLayer layer = WhitePart;
    bool hue = false;  // a hue sprite at scale 1; plain pictures take the window's scale
    const char* picture = "";
    stage::Vec2 place;
    int z = 1;
    bool shown = true;
};

// "Makeupview_Blush1.png" only holds the places of the nose ring and head ornament, never offered.
inline constexpr FaceLayerRow kFaceLayers[kFaceLayerCount] = {
    {WhitePart, false, "Makeupview_Whitepart.png", {459.0f, 502.0f}, 1, true},
    {EyeClosed, false, "makeup_EyeClose.png", {496.81f, 583.88f}, 3, false},
    {EyeClosedShadow, false, "makeup_Eyeclose_shadow_1.png", {496.81f, 583.88f}, 3, false},
    {EyeClosedLash, false, "makeup_Eyeclose_eyelash_0.png", {496.81f, 583.88f}, 3, false},
    {Eyeball, true, "Makeupview_Eyeball0.png", {500.0f, 598.0f}, 1, true},
    {Body, false, "body new.png", {515.78f, 447.11f}, 1, true},
    {Face, false, "Makeupview_Face.png", {459.0f, 502.0f}, 1, true},
    {Eyebrow, true, "Makeupview_Eyebrow0.png", {499.0f, 648.0f}, 1, true},
    {EyeShadow, false, "Makeupview_EyeShadow1.png", {499.0f, 600.0f}, 1, false},
    {EyeLiner, true, "eye-linner.png", {499.81f, 594.86f}, 1, true},
    {Eyelash, true, "Makeupview_EyeLash0.png", {500.0f, 593.0f}, 1, true},
    {Lips, true, "Makeupview_Lips0.png", {499.0f, 414.0f}, 1, true},
    {Blush, true, "Makeupview_Blush1.png", {499.0f, 484.0f}, 1, false},
    {NoseRingBack, true, "Makeupview_Blush1.png", {470.86f, 618.82f}, 1, false},
    {NoseRing, true, "Makeupview_Blush1.png", {470.86f, 618.82f}, 1, false},
    {Necklace, true, "Makeupview_Necklash1.png", {513.79f, 141.61f}, 1, false},
    {Hair, true, "Makeupview_Hair0.png", {414.0f, 227.0f}, 1, true},
    {Earrings, true, "Makeupview_Earing1.png", {502.0f, 405.0f}, 1, false},
    {Tikka, true, "Makeupview_Blush1.png", {380.0f, 845.45f}, 1, false},
    {TikkaBack, true, "Makeupview_Blush1.png", {380.0f, 845.45f}, 1, false},
};

// Sparkles: a small star whose "Star" starts again after each wait, for the life of the scene.
inline constexpr const char* kSparkleJson = "skeleton.json";
inline constexpr const char* kSparkleAtlas = "skeleton.atlas";
inline constexpr const char* kSparkleAnimation = "Star";

// Over the background (scene layer, z 0). Sparkle k (from 1) waits (1 + 1.5u) × floor(k / 2), so
// the first one waits 0 s and sets its "Star" again every frame.
inline constexpr stage::Vec2 kSceneSparkles[] = {
    {103.46f, 990.21f}, {241.23f, 994.21f}, {504.8f, 990.21f}, {643.57f, 991.21f}, {589.66f, 906.35f},
    {653.56f, 828.48f}, {185.33f, 905.35f}, {203.3f, 565.91f}, {143.39f, 476.06f},
};
inline constexpr float kSceneSparkleWait = 1.0f;
inline constexpr float kSceneSparkleSpread = 1.5f;

// Two on each jewellery layer (z 1, in the layer's own space); the first waits 2 + 2u, the second
// 4 + 4u. The earrings' and the necklace's move with the item put on (below).
inline constexpr int kJewelSparkleZ = 1;
inline constexpr stage::Vec2 kEarringSparkles[2] = {{68.52f, 212.49f}, {469.86f, 211.49f}};
inline constexpr stage::Vec2 kJewelSparkles[2] = {{54.0f, 174.0f}, {358.0f, 174.0f}};
inline constexpr float kJewelSparkleWaits[2] = {2.0f, 4.0f};

// Sparkle places per item (1..10) in the jewellery's own space. Earrings 2 have none: both parked.
inline constexpr stage::Vec2 kEarringSparklePlaces[10][2] = {
    {{72.51f, 169.56f}, {468.86f, 174.55f}}, {{kParked, kParked}, {kParked, kParked}},
    {{66.52f, 175.55f}, {470.86f, 175.55f}}, {{67.52f, 127.63f}, {467.86f, 210.5f}},
    {{68.52f, 175.55f}, {471.86f, 169.56f}}, {{71.51f, 163.57f}, {468.86f, 195.52f}},
    {{66.52f, 184.54f}, {471.86f, 152.59f}}, {{56.54f, 206.5f}, {481.84f, 208.5f}},
    {{67.52f, 183.54f}, {468.86f, 181.54f}}, {{78.5f, 123.64f}, {470.86f, 213.49f}},
};
inline constexpr stage::Vec2 kNecklaceSparklePlaces[10][2] = {
    {{300.14f, 330.3f}, {196.31f, 186.53f}}, {{242.23f, 299.35f}, {178.34f, 155.59f}},
    {{287.16f, 284.37f}, {213.28f, 196.52f}}, {{319.11f, 301.35f}, {205.29f, 198.51f}},
    {{302.13f, 308.33f}, {184.33f, 180.54f}}, {{188.32f, 196.52f}, {270.19f, 296.35f}},
    {{316.11f, 289.37f}, {180.33f, 244.44f}}, {{302.13f, 310.33f}, {186.32f, 177.55f}},
    {{280.17f, 291.36f}, {182.33f, 204.51f}}, {{196.31f, 247.43f}, {258.21f, 176.55f}},
};

// The hue slider: upright (turned 90 degrees), hanging from the middle of its top edge. Dragging
// reaches 0.2 to 6.5; the program may set 0 to 6.8. The value is a hue angle in radians.
inline constexpr const char* kSliderTrack = "hue_slider.png";
inline constexpr const char* kSliderThumb = "hue_slider_scroll_btn_sel.png";
inline constexpr stage::Vec2 kSliderPlace{246.23f, 634.8f};
inline constexpr float kSliderRotation = 90.0f;
inline constexpr float kHueMinimum = 0.0f;
inline constexpr float kHueMaximum = 6.8f;
inline constexpr float kHueDragMinimum = 0.2f;
inline constexpr float kHueDragMaximum = 6.5f;
// The slider's value at creation and after an item is put on or taken off.
inline constexpr float kHueStart = 0.2f;

// The eyes follow a drag: the eyeball moves by (touch - centre) × factor from its rest.
inline constexpr stage::Vec2 kEyeCentre{362.04f, 828.48f};
inline constexpr float kEyeFollowFactor = 0.0025f;

// Eye blink: the closed-eye pictures cover the open eyes this long, every period.
inline constexpr float kBlinkPeriod = 4.0f;
inline constexpr float kBlinkTime = 0.1f;

}  // namespace game::makeover
