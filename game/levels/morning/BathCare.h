// Level 2's bath once the girl sits in the tub: the four tools on the panel, the invisible
// checkpoints over her face and hair, and the treatments counted in strokes over them, in the order
// the tools come free: mask, rinse, wet the hair, shampoo and lather, rinse, dry.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "game/levels/morning/BathScript.h"

namespace game::bath {

// The girl in the tub, parked left of the window until the second view.
inline constexpr const char* kTubGirlJson = "bath View.json";
inline constexpr const char* kTubGirlAtlas = "bath View.atlas";
inline constexpr float kTubGirlParkedShift = -1000000.0f;
inline constexpr const char* kMaskSlot = "mask";
inline constexpr const char* kWetHairSlot = "Wash_Hair";
inline constexpr std::array<const char*, 6> kTubGirlHiddenSlots = {"mask",        "Wash_Hair",   "Wash_Hair_1",
                                                                   "Wash_Hair_2", "Wash_Hair_3", "Wash_Hair_4"};
inline constexpr const char* kFoamSlotFormat = "soap_foam %d";  // 1 to 32, over hair checkpoint i
inline constexpr std::array<const char*, 12> kTubGirlIdles = {
    "Down", "Happy", "Idle", "Idle_EB", "Laugh", "Laugh_EB", "Idle", "Idle_EB", "Lookaround", "Lookaround_EB",
    "Idle", "Idle_EB",
};
inline constexpr std::array<const char*, 1> kTubGirlVoicePrefixes = {"Bath_Girl_"};
inline constexpr const char* kLaughAnimation = "Laugh";
inline constexpr const char* kMaskAnimation = "Mask";
inline constexpr const char* kDryerAnimation = "Lookaround_Hair_Dryer";

inline constexpr const char* kSecondViewVoice = "This bathroom is all set for wonderful refreshing bath.mp3";

// The checkpoints: hidden pictures whose boxes are what a stroke must meet; their tag is their state.
inline constexpr const char* kCheckpointPicture = "DummyBrush.png";
inline constexpr const char* kTipPicture = "DummyImg.png";
inline constexpr int kCheckpointCount = 32;

inline constexpr int kUntouched = 0;
inline constexpr int kReady = 10;  // hair: shampoo on it; face: mask on it
inline constexpr int kLathered = 20;
inline constexpr int kRinsed = 30;
inline constexpr int kDried = 50;

// Over the hair, from her right temple up over the top of the head and down to the ends that hang
// over the tub's rim.
inline constexpr std::array<DesignPlace, kCheckpointCount> kHairCheckpoints = {{
    {301.14f, 515.99f}, {347.06f, 514.0f},  {334.08f, 566.91f}, {343.07f, 618.82f}, {332.0f, 668.0f},
    {312.0f, 710.0f},   {282.0f, 742.0f},   {246.0f, 760.59f},  {208.0f, 755.0f},   {174.0f, 736.0f},
    {146.0f, 706.0f},   {127.0f, 670.0f},   {114.0f, 630.0f},   {107.0f, 590.0f},   {105.46f, 550.0f},
    {110.0f, 510.0f},   {120.0f, 472.0f},   {140.0f, 440.0f},   {112.0f, 430.0f},   {165.0f, 410.0f},
    {132.0f, 400.0f},   {185.0f, 380.0f},   {150.0f, 370.0f},   {115.0f, 392.0f},   {205.0f, 350.0f},
    {172.0f, 345.0f},   {135.0f, 352.0f},   {228.0f, 328.0f},   {108.0f, 365.0f},   {195.31f, 314.32f},
    {149.38f, 327.3f},  {109.45f, 335.29f},
}};

// Over the face, from the chin's left round the edge, then inwards.
inline constexpr std::array<DesignPlace, kCheckpointCount> kFaceCheckpoints = {{
    {197.31f, 514.0f},  {172.35f, 543.95f}, {164.36f, 573.9f},  {170.0f, 604.0f},   {180.0f, 634.0f},
    {200.0f, 660.0f},   {230.0f, 667.74f},  {262.0f, 664.0f},   {290.0f, 650.0f},   {305.0f, 622.0f},
    {309.12f, 592.0f},  {303.0f, 562.0f},   {290.0f, 534.0f},   {268.0f, 510.0f},   {236.0f, 504.0f},
    {205.0f, 545.0f},   {200.0f, 578.0f},   {205.0f, 610.0f},   {220.0f, 638.0f},   {250.0f, 640.0f},
    {275.0f, 600.0f},   {273.18f, 629.81f}, {278.0f, 568.0f},   {262.0f, 540.0f},   {235.0f, 535.0f},
    {232.0f, 565.0f},   {236.0f, 596.0f},   {250.0f, 612.0f},   {255.0f, 580.0f},   {258.0f, 552.0f},
    {236.24f, 493.03f}, {273.18f, 629.81f},
}};

// The mask counts where the brush meets the face (used as given, not fitted to the window).
inline constexpr stage::Rect kFaceRect{158.4f, 497.35f, 157.0f, 186.0f};
inline constexpr float kBrushBoxSide = 100.0f;  // centred on the brush tip
inline constexpr float kTipBoxSide = 10.0f;     // left and down from the shower's or dryer's tip

// The tools, in the order every rule tests them.
enum class Tool : uint8_t { Shampoo, Shower, Brush, Dryer };
inline constexpr int kToolCount = 4;

struct ToolRow {
    const char* restPicture = "";
    DesignPlace rest;
    // The picture in the hand: a separate sprite, or (shampoo) the bottle itself with another picture.
    const char* heldPicture = "";
    stage::Vec2 heldAnchor{0.5f, 0.5f};
    stage::Vec2 handOffset{};  // the held picture stands at the touch point plus this
    // The hidden child whose position, in the held picture's space, is the point that touches her.
    bool hasTip = false;
    stage::Vec2 tip{};
    int pickHint = kNoHint;
    const char* pickVoice = "";
    const char* sound = nullptr;  // looping while the tool is in the hand
    uint8_t startOpacity = kUsed;
};

inline constexpr std::array<ToolRow, kToolCount> kTools = {{
    {.restPicture = "bath_hair-shampoo-shadow.png",
     .rest = {672.0f, 885.0f},
     .heldPicture = "bath_hairUSEshampoo.png",
     .pickHint = kHeadHint,
     .pickVoice = "Apply the shampoo.mp3"},
    {.restPicture = "bath_shower-shadow.png",
     .rest = {668.0f, 678.0f},
     .heldPicture = "bath_USEshower.png",
     .heldAnchor = {1.0f, 0.8f},
     .hasTip = true,
     .tip = {724.0f, 671.0f},
     .pickHint = kHeadHint,
     .pickVoice = "Wash the hair properly.mp3",
     .sound = "Shower.mp3"},
    {.restPicture = "bath_cream_brush.png",
     .rest = {686.0f, 488.0f},
     .heldPicture = "bath_creameUSEbrush.png",
     .hasTip = true,
     .tip = {65.0f, 166.0f},
     .pickHint = kFaceHint,
     .pickVoice = "Apply the mask.mp3",
     .startOpacity = kFree},
    {.restPicture = "bath_hair-drayer-shadow.png",
     .rest = {683.0f, 306.0f},
     .heldPicture = "bath_hairUSEdryer.png",
     .handOffset = {-20.0f, 30.0f},
     .hasTip = true,
     .tip = {173.0f, 116.0f},
     .pickHint = kHeadHint,
     .pickVoice = "Dry it well with the dryer.mp3",
     .sound = "dryer.mp3"},
}};

// The shower while the mask is on asks for the rinse instead.
inline constexpr int kRinseMaskHint = kFaceHint;
inline constexpr const char* kRinseMaskVoice = "Rinse it well.mp3";

// The mask's bowl stands under the brush.
inline constexpr const char* kCreamBowlPicture = "bath_cream.png";
inline constexpr DesignPlace kCreamBowlPlace{686.0f, 488.0f};

// Particles on the held shower and dryer, shifted from where their files place them.
inline constexpr const char* kShowerParticles = "shower_view1_particle.plist";
inline constexpr stage::Vec2 kShowerParticlesShift{200.0f, 30.0f};
inline constexpr const char* kDryerParticles = "Dryer.plist";
inline constexpr stage::Vec2 kDryerParticlesShift{-160.0f, -380.0f};
inline constexpr int kToolParticlesZ = -1;
inline constexpr float kHeldReturnTime = 0.2f;

// The treatments, in the order the tools allow them, and the strokes each needs.
enum class Treatment : uint8_t { Mask, MaskRinse, Wetting, Lather, ShampooRinse, Drying };

enum class StrokeArea : uint8_t { FaceRect, FaceCheckpoints, HairCheckpoints };

// From the given stroke on, the slot stands at the alpha.
struct AlphaStep {
    int fromStroke = 0;
    float alpha = 0.0f;
};

struct TreatmentRow {
    Treatment treatment = Treatment::Mask;
    StrokeArea area = StrokeArea::FaceRect;
    int tagNeeded = kUntouched;  // a checkpoint counts only at this tag...
    int tagAfter = kUntouched;   // ...and is left at this one (the same tag counts again)
    int strokes = 0;             // to complete the treatment
    const char* reaction = kMaskAnimation;
    const char* slot = nullptr;  // the slot the strokes fade in or out
    std::array<AlphaStep, 3> ramp{};
    int foamAlpha = -1;          // the stroked checkpoint's foam slot: shown (1), washed off (0), untouched (-1)
    const char* rubSound = nullptr;
    float rubBusy = 0.0f;        // the background runs a delay this long: one rub sound at a time
    int doneHint = kNoHint;      // what the hint shows once it is complete
};

inline constexpr std::array<TreatmentRow, 6> kTreatments = {{
    {.treatment = Treatment::Mask,
     .area = StrokeArea::FaceRect,
     .tagAfter = kReady,
     .strokes = 50,
     .slot = kMaskSlot,
     .rubSound = "mask common.mp3",
     .rubBusy = 1.03f,
     .doneHint = kShowerHint},
    {.treatment = Treatment::MaskRinse,
     .area = StrokeArea::FaceCheckpoints,
     .tagNeeded = kReady,
     .tagAfter = kReady,
     .strokes = 15,
     .slot = kMaskSlot,
     .ramp = {{{1, 0.7f}, {5, 0.5f}, {10, 0.3f}}},
     .doneHint = kShowerHint},
    {.treatment = Treatment::Wetting,
     .area = StrokeArea::HairCheckpoints,
     .tagNeeded = kUntouched,
     .tagAfter = kUntouched,
     .strokes = 15,
     .slot = kWetHairSlot,
     .ramp = {{{1, 0.3f}, {5, 0.5f}, {10, 0.7f}}},
     .doneHint = kShampooHint},
    {.treatment = Treatment::Lather,
     .area = StrokeArea::HairCheckpoints,
     .tagNeeded = kReady,
     .tagAfter = kLathered,
     .strokes = 11,
     .foamAlpha = 1,
     .rubSound = "shapmoo rub.mp3",
     .rubBusy = 1.28f,
     .doneHint = kShowerHint},
    {.treatment = Treatment::ShampooRinse,
     .area = StrokeArea::HairCheckpoints,
     .tagNeeded = kLathered,
     .tagAfter = kRinsed,
     .strokes = 11,
     .foamAlpha = 0,
     .doneHint = kDryerHint},
    {.treatment = Treatment::Drying,
     .area = StrokeArea::HairCheckpoints,
     .tagNeeded = kRinsed,
     .tagAfter = kRinsed,
     .strokes = 81,
     .reaction = kDryerAnimation,
     .slot = kWetHairSlot,
     .ramp = {{{30, 0.66f}, {60, 0.33f}}}},
}};

constexpr const TreatmentRow& treatmentRow(Treatment treatment) {
    return kTreatments[static_cast<std::size_t>(treatment)];
}

inline constexpr const char* kStrokeLogFormat = "dummycounter===%d";
inline constexpr DesignPlace kCareParticlePlace{239.24f, 701.69f};
inline constexpr float kCareParticleDelay = 0.2f;

// The shampoo is poured when the bottle's box meets the top of her head.
inline constexpr DesignPlace kPourTarget{.x = 128.42f, .y = 788.55f, .addX = 70.0f};
inline constexpr stage::Size kPourTargetSize{50.0f, 30.0f};
inline constexpr DesignPlace kPourPlace{128.42f, 788.55f};
inline constexpr float kPourAngle = 35.0f;
inline constexpr float kPourTiltTime = 0.5f;
inline constexpr float kBlobTime = 1.0f;
inline constexpr float kAfterBlob = 1.0f;
inline constexpr float kPourUprightTime = 0.2f;
inline constexpr float kPourHomeTime = 0.2f;
inline constexpr float kPourTouchesOff = 2.0f;
inline constexpr float kPourParticleDelay = 1.6f;
inline constexpr int kPouredCheckpoints = 31;  // the last keeps its tag until the lather is done
inline constexpr const char* kShampooBlobPicture = "bath_flowershampoo.png";
inline constexpr DesignPlace kShampooBlobStart{.x = 217.27f, .y = 721.66f, .addY = 100.0f};
inline constexpr DesignPlace kShampooBlobPlace{217.27f, 721.66f};

}  // namespace game::bath
