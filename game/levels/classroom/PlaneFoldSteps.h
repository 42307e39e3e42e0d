// Folding the paper plane as data: the fold lines, the checkpoints a swipe begins on, and what each
// of the ten swipes shows, hides and says. Design-frame points.
#pragma once

#include <array>
#include <cstdint>

#include "game/levels/classroom/PlaneThrowLayout.h"

namespace game::plane {

// Fold lines carry the numbers of their pictures ("plane_paper_Line%d.png"); there are no 2 and 5.
struct FoldLine {
    int number = 0;
    const char* picture = "";
    DesignPlace place;
};

inline constexpr std::array<FoldLine, 8> kFoldLines = {{
    {1, "plane_paper_Line1.png", {380.38f, 513.16f}},
    {3, "plane_paper_Line3.png", {245.6f, 779.72f}},
    {4, "plane_paper_Line4.png", {513.16f, 781.72f}},
    {6, "plane_paper_Line6.png", {521.15f, 579.05f}},
    {7, "plane_paper_Line7.png", {272.56f, 530.13f}},
    {8, "plane_paper_Line8.png", {466.24f, 528.14f}},
    {9, "plane_paper_Line9.png", {279.55f, 156.75f}},
    {10, "plane_paper_Line10.png", {538.12f, 161.74f}},
}};
inline constexpr int kNoLine = 0;

// Checkpoint k (0 to 9) stands at point k + 1; the indicator moves between the same points. Only
// the live checkpoint has a size: its picture at 2.5, the others at 0.
inline constexpr int kCheckpointCount = 10;
inline constexpr std::array<DesignPlace, kCheckpointCount> kCheckpointPoints = {{
    {113.44f, 553.93f},
    {671.53f, 560.92f},
    {120.44f, 890.0f},
    {658.55f, 920.33f},
    {569.69f, 659.76f},
    {256.21f, 608.84f},
    {389.99f, 519.99f},
    {303.13f, 503.01f},
    {235.24f, 124.12f},
    {570.69f, 122.64f},
}};
inline constexpr const char* kCheckpointFile = "Setting_menu.png";
inline constexpr float kLiveCheckpointScale = 2.5f;

// Which way a swipe must go from where it began: by x alone, or after it in (x, then y) order.
enum class Swipe : uint8_t { Right, Left, After };

// Step s is judged when a swipe that began on checkpoint s - 2 is released (step 1 before any).
struct FoldStep {
    Swipe swipe = Swipe::Right;
    int showLine = kNoLine;
    int paper = 0;           // "plane_paper_%d.png"
    int indicatorPoint = 0;  // a checkpoint point, 1 to 10
    bool indicatorFlipped = false;
    int hideLine = kNoLine;
    bool followVoice = false;  // "Follow the indications.mp3"
};

inline constexpr std::array<FoldStep, 10> kFoldSteps = {{
    {Swipe::Right, 1, 1, 1, false, kNoLine, false},
    {Swipe::Right, kNoLine, 2, 2, true, 1, false},
    {Swipe::Left, 3, 3, 3, false, kNoLine, true},
    {Swipe::Right, 4, 4, 4, true, 3, false},
    {Swipe::Left, 6, 5, 5, true, 4, false},
    {Swipe::Left, 7, 6, 6, false, 6, true},
    {Swipe::Right, 8, 7, 7, false, 7, false},
    {Swipe::After, 9, 8, 8, false, 8, true},
    {Swipe::Right, kNoLine, 9, 9, false, 9, false},
    {Swipe::Right, 10, 10, 10, true, 9, true},
}};

// The last swipe, from checkpoint 9 to the left, while line 10 shows: the plane is ready.
inline constexpr int kLastStep = 11;
inline constexpr Swipe kLastSwipe = Swipe::Left;
inline constexpr int kLastLine = 10;
inline constexpr int kReadyPaper = 12;

inline constexpr const char* kPaperFormat = "plane_paper_%d.png";
inline constexpr DesignPlace kPaperPlace{380.38f, 513.16f};
inline constexpr const char* kDeskBackground = "planeCreate_bg.png";
inline constexpr const char* kIndicatorFile = "indication.png";
inline constexpr float kTallDeskScaleY = 1.3f;

// Lines: the opening pair 2.5 s apart, the indicator shown with the second.
inline constexpr const char* kMakePlaneVoice = "Lets make a paper plane.mp3";
inline constexpr const char* kFoldVoice = "Fold the paper.mp3";
inline constexpr float kFoldVoiceAfter = 2.5f;
inline constexpr const char* kFollowVoice = "Follow the indications.mp3";
inline constexpr const char* kReadyVoice = "welldone plane is ready.mp3";

// Once ready: the phase burst after 0.5 s, and the desk gone 5 s after the last swipe.
inline constexpr float kBurstDelay = 0.5f;
inline constexpr int kBurstZ = 100000;
inline constexpr float kDeskLingers = 5.0f;

// The step s's row, for s from 1 to 10.
constexpr const FoldStep& foldStep(int s) { return kFoldSteps[static_cast<std::size_t>(s - 1)]; }

}  // namespace game::plane
