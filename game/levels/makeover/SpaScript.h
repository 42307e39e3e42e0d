// What level 9 says and plays, the eighteen treatment steps and the tools that do them, and the
// numbers their drags work with. Step flags, tool ids and page numbers are the scene's state; the
// tests read these constants to find what they look for.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"

namespace game::spa {

// The opening lines, once the thinking overlay has gone; the layer is busy until the second.
inline constexpr float kEntrySoundDelay = 12.0f;
inline constexpr const char* kEntryVoice = "Can you give me a relaxing spa to drive away all my tiredness_.mp3";
inline constexpr const char* kEntryVoice2 = "She wants a spa treatment for.mp3";
inline constexpr float kEntryVoice2Time = 5.5f;
inline constexpr Beat kEntryBeats[] = {
    Beat::effect(0.0f, kEntryVoice),
    Beat::effect(kEntryVoice2Time, kEntryVoice2),
};

// Reminders, one drawn at random every 20 s until the first touch the scene takes.
inline constexpr std::array<const char*, 4> kReminderVoices = {
    "She needs some more treatments. Where are you_.mp3",
    "This treatment makes her feel so good. Please come back.mp3",
    "She is enjoying this treatments and she is waiting for you.mp3",
    "Some more steps to go, please come back_.mp3",
};

// The eighteen steps, each counted once.
enum Step : int {
    kWipeAfterGreen = 1,
    kWipeAfterBlue,
    kWipeAfterWhite,
    kRinseGreen,
    kRinseBlue,
    kRinseWhite,
    kPaintGreen,
    kPaintBlue,
    kPaintWhite,
    kMarks,
    kCucumbersOn,
    kDarkCircles,
    kBrows,
    kBlush,
    kCream,
    kSteam,
    kCucumberWash,
    kPimples,
};
inline constexpr int kStepCount = 18;
inline constexpr int kLevelEnding = kStepCount + 1;  // the step count once the level end has begun
// The mask pages' steps, by mask (0 green, 1 blue, 2 white): paint, rinse, wipe, in that order.
inline constexpr std::array<int, 3> kMaskSteps = {kPaintGreen, kPaintBlue, kPaintWhite};
inline constexpr std::array<int, 3> kRinseSteps = {kRinseGreen, kRinseBlue, kRinseWhite};
inline constexpr std::array<int, 3> kWipeSteps = {kWipeAfterGreen, kWipeAfterBlue, kWipeAfterWhite};
inline constexpr const char* kStepLogFormat = "toolCompleteVar[%d] = %d";
inline constexpr const char* kLogTag = "spa";

// The tool in hand, kept in the panel's tag. The steam has none: a flag says it is held.
enum Tool : int {
    kNoTool = 0,
    kFoam = 201,
    kTowelTool = 202,
    kShowerTool = 203,
    kBrushTool = 204,
    kPimpleTool = 205,
    kMarkTool = 206,
    kLeftSliceTool = 207,
    kRightSliceTool = 208,
    kDarkCircleTool = 209,
    kTweezerTool = 210,
    kCreamTool = 211,
    kBlusherTool = 212,
};

// What a pimple's tag says: raised, squeezed (its mark shows), its mark gone; the first pimple's
// tag says once that every mark is gone.
inline constexpr int kRaisedPimple = 1;
inline constexpr int kSqueezedPimple = 2;
inline constexpr int kMarkGone = 3;
inline constexpr int kAllMarksGone = 4;
// What a mask brush's tag says: fresh, painting (the bare face is on the canvas), finished.
inline constexpr int kFreshBrush = 1;
inline constexpr int kPaintingBrush = 2;
inline constexpr int kFinishedBrush = 3;
// A panel slice's tag once a wash has put it back; the plate's tag is the picked slice's index + 1.
inline constexpr int kWashedSlice = 1;
inline constexpr int kPickedSlice = 1;
// The dark-circle remover's tag once the dark circles' copy is on their canvas.
inline constexpr int kDarkCirclesCopied = 1;

// The voice a pick says while the step it asks for is open; 0: silent on that page.
struct PickVoice {
    const char* file = "";
    std::array<int, 7> stepByPage{};
};
inline constexpr PickVoice kTowelVoice{"Wipe it gently.mp3", {kWipeAfterGreen, kWipeAfterBlue, kWipeAfterWhite}};
inline constexpr PickVoice kShowerVoice{"Wash it properly.mp3", {kRinseGreen, kRinseBlue, kRinseWhite}};
inline constexpr PickVoice kBrushVoice{"Apply the mask.mp3", {kPaintGreen, kPaintBlue, kPaintWhite}};
constexpr PickVoice everyPage(const char* file, int step) { return {file, {step, step, step, step, step, step, step}}; }
inline constexpr PickVoice kPimpleVoice = everyPage("Remove the pimples.mp3", kPimples);
inline constexpr PickVoice kMarkVoice = everyPage("Remove the marks.mp3", kMarks);
inline constexpr PickVoice kDarkCircleVoice = everyPage("Remove the dark circles.mp3", kDarkCircles);
inline constexpr PickVoice kTweezerVoice = everyPage("Shape up the eyebrows.mp3", kBrows);
inline constexpr PickVoice kBlusherVoice = everyPage("Hmm!  this will glow the face.mp3", kBlush);
inline constexpr PickVoice kCreamVoice = everyPage("apply the cream.mp3", kCream);

// Sounds of the tools.
inline constexpr const char* kPanelTap = "main panel tap.mp3";
inline constexpr const char* kPageTurnSound = "Panel Entry.mp3";
inline constexpr const char* kStepSound = "particle 1.mp3";
inline constexpr const char* kShowerLoop = "Shower.mp3";
inline constexpr const char* kGlowLoop = "glow bottle.mp3";
inline constexpr const char* kSteamLoop = "steam machine.mp3";
inline constexpr const char* kTowelRub = "towel rub.mp3";
inline constexpr const char* kMaskRub = "mask common.mp3";
inline constexpr const char* kCoverSound = "Red mask.mp3";
inline constexpr const char* kFoamSound = "Blue mask.mp3";
inline constexpr const char* kPimpleSound = "pimple remove.mp3";
inline constexpr const char* kCucumberSound = "Cucumber put.mp3";
inline constexpr const char* kMachineSound = "dark circle remove machine.mp3";
inline constexpr const char* kCreamRub = "BB Cream.mp3";

// A rub sound is heard at most once per cool-down: the background waits that long after it, and a
// touch that begins meanwhile is refused.
inline constexpr float kTowelCoolDown = 0.7f;
inline constexpr float kMaskCoolDown = 1.0f;
inline constexpr float kCoverCoolDown = 1.02f;
inline constexpr float kFoamCoolDown = 0.7f;
inline constexpr float kMachineCoolDown = 1.6f;
inline constexpr float kTweezerCoolDown = 0.3f;
inline constexpr float kCreamCoolDown = 0.7f;

// Probe scales set by the picks (times the window's mean factor where marked).
inline constexpr float kTowelProbeScale = 2.0f;
inline constexpr float kBrushProbeScale = 1.0f;
inline constexpr float kPickProbeScale = 0.1f;  // the removers, until their first move
inline constexpr float kPimpleProbeScale = 0.35f;  // × avg
inline constexpr float kMarkProbeScale = 0.55f;    // × avg
inline constexpr float kDarkCircleProbeScale = 0.5f;
inline constexpr float kTweezerProbeScale = 0.9f;
inline constexpr float kCreamProbeScale = 1.0f;

// Drags, in the scene layer's space (design values scaled where the name says so).
inline constexpr float kTowelProbeRise = 100.0f;    // × ky, above the towel's top
inline constexpr int kDropsToWipe = 22;
inline constexpr float kShowerTopY = 770.0f;        // × ky: above it the shower stays put
inline constexpr stage::Vec2 kShowerHang{50.0f, -1100.0f};   // × (kx, ky), from the finger to its foot
inline constexpr stage::Vec2 kShowerSprayOffset{-150.0f, 200.0f};  // × (kx, ky)
inline constexpr stage::Vec2 kWashCorner{161.0f, 497.0f};  // × (kx, ky): right of and above it, the eyes
inline constexpr float kWashDelay = 1.0f;
// The mask brush and the cream rub their sound inside this rectangle, of design corner and plain size.
inline constexpr stage::Vec2 kRubCorner{100.0f, 180.0f};
inline constexpr stage::Size kRubSize{400.0f, 500.0f};
inline constexpr float kPimpleTarget = 30.0f;  // the square around each pimple
inline constexpr float kTweezerHairFade = 5.0f;
inline constexpr uint8_t kPluckedBelow = 230;
inline constexpr float kHairJumpHeight = 100.0f;
inline constexpr float kHairJumpTime = 0.5f;
inline constexpr float kHairFallTime = 1.0f;
inline constexpr float kHairFall = -2000.0f;
inline constexpr float kTweezerFrameTime = 0.3f;
inline constexpr int kBrowHairs = 8;
inline constexpr int kTweezerDone = 9;
inline constexpr float kCucumberTarget = 10.0f;  // the squares over the eyes
inline constexpr stage::Vec2 kLeftEyeTarget{310.0f, 584.0f};  // × (kx, ky), in the panel layer
inline constexpr stage::Vec2 kRightEyeTargetLeftSlice{520.0f, 584.0f};
inline constexpr stage::Vec2 kRightEyeTargetRightSlice{522.0f, 584.0f};
inline constexpr float kEyeSquare = 160.0f;  // the dark-circle remover's sound squares
inline constexpr stage::Vec2 kLeftEyeSquare{230.0f, 543.0f};
inline constexpr stage::Vec2 kRightEyeSquare{446.0f, 538.0f};
inline constexpr stage::Vec2 kCheekCorner{274.0f, 418.0f};  // × (kx, ky)
inline constexpr stage::Size kCheekSize{275.0f, 324.0f};
inline constexpr int kBlushRubs = 100;
inline constexpr float kSteamReach = 3.0f;  // seconds of steam on the face
inline constexpr stage::Vec2 kSteamSprayAbove{0.0f, 340.0f};
inline constexpr stage::Vec2 kSteamThumbAbove{0.0f, 100.0f};
inline constexpr float kCreamSoakTime = 7.0f;
inline constexpr DesignPlace kHandAfterCreamPick{348.0f, 407.0f};
inline constexpr float kCreamJarRock = 5.0f;  // degrees each way, a second each
inline constexpr float kCreamJarLift = 100.0f;

// The rinse under the shower, frame by frame inside this rectangle of design corner and size.
inline constexpr stage::Vec2 kRinseCorner{185.0f, 248.0f};
inline constexpr stage::Size kRinseSize{678.0f, 670.0f};
// An opacity lowered by the amount, never below 0: the rinse and the tweezer fade things this way.
constexpr uint8_t lessBy(uint8_t opacity, int amount) { return static_cast<uint8_t>(std::max(0, opacity - amount)); }
inline constexpr int kMaskRinsePerFrame = 7;
inline constexpr int kDirtRinsePerFrame = 3;
inline constexpr int kRinsedBelow = 5;  // a mask at 4 or less is off
inline constexpr int kIdleShowerFrames = 50;  // of showering with nothing to rinse: the drops show
inline constexpr float kFoamRinse = 0.1f;
inline constexpr float kCucumberFall = -1200.0f;
inline constexpr float kCucumberFallTime = 0.3f;
inline constexpr float kShowerBackTime = 0.2f;

// The painting: one stamp per unit of the finger's path, each erasing where it is transparent.
inline constexpr float kStampScale = 0.5f;  // × (kx, ky)
inline constexpr float kBrushStampRotation = 25.0f;
inline constexpr stage::Vec2 kBrushStampOffset{10.0f, 180.0f};

// The level end.
inline constexpr const char* kHappyVoice = "Feeling good.mp3";
inline constexpr float kHappyVoiceDelay = 1.0f;
inline constexpr float kHappyVoiceLength = 1.27f;
inline constexpr const char* kLevelDoneSound = "Tool Complete 2.mp3";
inline constexpr float kPopupDelay = 2.0f;

}  // namespace game::spa
