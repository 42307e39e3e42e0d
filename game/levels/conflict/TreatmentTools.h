// The five treatment tools and what each does to John's six wounds, as data. Wounds are numbered 1 to
// 6 as their markers are; slots are the boy's skeleton's. A tool's and a wound's state are kept on
// their sprites' opacity and tag.
#pragma once

#include <array>

#include "game/kit/DesignPlace.h"

namespace game::treatment {

enum Tool : int { Tweezers = 0, Ointment = 1, Cotton = 2, Bandage = 3, Plaster = 4 };
inline constexpr int kToolCount = 5;

// Tool states: opacity 255 is the only one a pick takes; 150 locked or used up; 100 the bandage used
// up with the hand dressed last.
inline constexpr unsigned char kOpen = 255;
inline constexpr unsigned char kLocked = 150;
inline constexpr unsigned char kBandageHandLast = 100;
inline constexpr int kHeldTag = 10;
inline constexpr int kUsedUpTag = 100;
inline constexpr int kReturnedTag = 1;
inline constexpr int kHeldZ = 50;
inline constexpr int kReturnedZ = 10;

// Wound progress on its marker's opacity.
inline constexpr unsigned char kUntreated = 255;
inline constexpr unsigned char kOintmentFull = 254;
inline constexpr unsigned char kWiped = 253;
inline constexpr unsigned char kDressed = 252;

struct Offset {
    float x = 0.0f;
    float y = 0.0f;
};

struct ToolSpec {
    // On the panel: x and y in window units; y also takes off I5_Width and adds the panel's rise.
    float panelX = 0.0f;
    float panelY = 0.0f;
    int page = 1;
    const char* panelPicture = "";
    const char* heldPicture = "";
    const char* pickVoice = "";
    // While held the tool stands at the touch point plus this; it acts where a box of hitSize, its
    // lower left corner at the tool's position plus hitOffset, meets a wound.
    Offset held;
    Offset hitOffset;
    Offset hitSize;
};

inline constexpr std::array<ToolSpec, kToolCount> kTools = {{
    {179.0f, 198.0f, 1, "HV_panel_tweezer_shadow.png", "HV_USE_tweezer_2.png",
     "Use the tweezers to remove the thorns.mp3", {40.0f, 50.0f}, {80.0f, -30.0f}, {50.0f, 50.0f}},
    {416.0f, 210.0f, 1, "HV_panel_cream_shadow.png", "HV_USE_cream.png", "Apply the ointment.mp3", {},
     {80.0f, -30.0f}, {5.0f, 5.0f}},
    {624.0f, 207.0f, 1, "HV_panel_cotton.png", "HV_USE_cotton.png", "Use the cotton.mp3", {}, {}, {5.0f, 5.0f}},
    {204.0f, 204.0f, 2, "HV_panel_leg-fascia-shadow.png", "HV_panel_leg_fascia.png", "Apply the bandage.mp3", {}, {},
     {5.0f, 5.0f}},
    {513.0f, 204.0f, 2, "HV_panel_hand-plaster_shadow.png", "HV_panel_hand_plaster.png",
     "Apply the plaster on the fractured part.mp3", {}, {}, {5.0f, 5.0f}},
}};

// The tools' x on each page, in window units: the first page's tools wait off the left edge while
// the second shows, the second page's off the right edge while the first shows.
inline constexpr int kShowSecondPage = 1;
inline constexpr int kShowFirstPage = 2;
inline constexpr float kPageTurn = 0.5f;
inline constexpr std::array<float, kToolCount> kSecondPageX = {-1179.0f, -1416.0f, -1624.0f, 204.0f, 513.0f};
inline constexpr std::array<float, kToolCount> kFirstPageX = {179.0f, 416.0f, 624.0f, 1204.0f, 1513.0f};

// The boy's slots the treatment changes.
inline constexpr const char* kThorn1 = "Branch_1";
inline constexpr const char* kThorn2 = "Branch_2";
inline constexpr const char* kBlood1 = "Blood_1";
inline constexpr const char* kBlood2 = "Blood_2";
inline constexpr const char* kHandDressing = "L_Hand_Plaster";
inline constexpr const char* kLegCast = "R_Leg_Plaster";
inline constexpr std::array<const char*, 4> kHeadBandages = {"Head_Bandage_1", "Head_Bandage_2", "Head_Bandage_3",
                                                             "Head_Bandage_4"};
inline constexpr std::array<const char*, 4> kOintments = {"Ointment_1", "Ointment_2", "Ointment_3", "Ointment_4"};
// Hidden when the scene is made; the others start as the skeleton file has them.
inline constexpr std::array<const char*, 10> kHiddenAtStart = {
    "R_Leg_Plaster",  "L_Hand_Plaster", "Ointment_1",     "Ointment_2",     "Ointment_3",
    "Ointment_4",     "Head_Bandage_1", "Head_Bandage_2", "Head_Bandage_3", "Head_Bandage_4",
};
// Slots a skeleton file may lack: the treatment reads these starting values instead.
inline constexpr std::array<const char*, 8> kShownAtStart = {"Branch_1", "Branch_2", "Injury_1", "Injury_2",
                                                             "Injury_3", "Injury_4", "Blood_1",  "Blood_2"};

// The boy's animations for each tool.
inline constexpr const char* kPluckAnimation = "Plucker";
inline constexpr const char* kOintmentAnimation = "Ointment";
inline constexpr const char* kCottonAnimation = "Cotton";
inline constexpr const char* kDressingAnimation = "Head_Bandage";

// A tool acting on a wound changes its slots by this step per acting move.
inline constexpr double kAlphaStep = 0.2;

// The tweezers: thorn 2 is tried before thorn 1. The pluck moves the tweezers to (x, y), rocks them
// to -10 degrees and back twice, and ends: `settle` is the second and fourth turn's time.
struct Thorn {
    int wound = 0;
    const char* slot = "";
    DesignPlace pluckPlace;
    float settle = 0.0f;
    // Thorn 1 marks its wound for the pluck's length, and its pluck ends with think bubble 2.
    bool marksWound = false;
    int thinkBubble = 0;
};
inline constexpr std::array<Thorn, 2> kThorns = {{
    {2, kThorn2, {.x = 648.63f, .y = 586.05f, .addX = 10.0f, .addY = 50.0f}, 0.3f, false, 0},
    {1, kThorn1, {.x = 648.63f, .y = 606.05f, .addX = 10.0f}, 0.2f, true, 2},
}};
inline constexpr const char* kPluckPicture = "HV_USE_tweezer_1.png";
inline constexpr const char* kPluckSound = "Thorn pick.mp3";
inline constexpr float kPluckTilt = -10.0f;
inline constexpr float kPluckFirstTilt = 0.4f;
inline constexpr float kPluckSecondTilt = 0.5f;
inline constexpr Offset kPluckAnchor = {0.8f, 0.5f};
inline constexpr DesignPlace kPluckBurstPlace{.addX = 607.0f, .addY = 624.0f};
inline constexpr float kPluckBurstDelay = 0.2f;

// The ointment, in the order its wounds are tried; each fills on its fifth acting move. The burst's
// marker is the table's: wounds 4 and 5, which lie side by side, show each other's.
struct OintmentWound {
    int wound = 0;
    const char* slot = "";
    int burstMarker = 0;
    float burstDelay = 0.0f;
    int thinkBubble = 0;
};
inline constexpr std::array<OintmentWound, 4> kOintmentWounds = {{
    {1, "Ointment_3", 1, 0.4f, 0},
    {3, "Ointment_4", 3, 0.4f, 0},
    {5, "Ointment_2", 4, 0.4f, 3},
    {4, "Ointment_1", 5, 0.1f, 0},
}};
inline constexpr const char* kCreamSound = "cream.mp3";
inline constexpr float kCreamSoundGap = 0.31f;

// The cotton, in the order its wounds are tried; a wound whose first slot is clear is done.
struct CottonWound {
    int wound = 0;
    const char* first = "";
    const char* second = "";
};
inline constexpr std::array<CottonWound, 5> kCottonWounds = {{
    {1, "Ointment_3", "Injury_3"},
    {3, "Ointment_4", "Injury_4"},
    {5, "Ointment_2", "Injury_2"},
    {4, "Ointment_1", "Injury_1"},
    {6, kBlood1, kBlood2},
}};
inline constexpr const char* kRubSound = "cotton rub.mp3";
inline constexpr float kCottonBurstDelay = 0.1f;

// The bandage dresses the hand (wound 5) and wraps the head (wound 6), in either order.
inline constexpr int kHandWound = 5;
inline constexpr int kHandBurstMarker = 4;
inline constexpr int kHeadWound = 6;
inline constexpr float kDressingBurstDelay = 0.1f;
inline constexpr int kHeadThinkBubble = 4;

// The head wrap: the bandage runs round the head and back to the panel, showing one bandage slot
// after each of the first three moves.
struct WrapStep {
    DesignPlace to;
    float seconds = 0.0f;
    int showsBandage = -1;  // index into kHeadBandages, or -1
};
inline constexpr DesignPlace kWrapCentre{399.97f, 661.75f};
inline constexpr std::array<WrapStep, 5> kWrapSteps = {{
    {{.x = 399.97f, .y = 661.75f, .addX = 100.0f}, 0.2f, 0},
    {{.x = 399.97f, .y = 661.75f, .addX = 100.0f}, 0.2f, 1},
    {kWrapCentre, 0.2f, 2},
    {{.x = 399.0f, .y = 661.75f, .addX = 100.97f}, 0.2f, -1},
    {kWrapCentre, 0.2f, -1},
}};
inline constexpr float kWrapBackToPanel = 0.3f;
inline constexpr float kWrapTouchesOff = 1.5f;

// The plaster casts the leg (wound 3); its ring and burst mark that wound.
inline constexpr int kCastWound = 3;
inline constexpr float kCastBurstDelay = 0.1f;
inline constexpr float kClosingAfterCast = 4.0f;

// Which rings a pick shows: ring n when marker `marker` stands at `progress`; kAnyProgress shows
// the ring with whatever opacity it has.
inline constexpr int kAnyProgress = -1;
struct RingRule {
    int ring = 0;
    int marker = 0;
    int progress = kAnyProgress;
};
inline constexpr RingRule kTweezersRings[] = {{1, 1}, {2, 2}};
inline constexpr RingRule kOintmentRings[] = {{1, 1, 255}, {3, 3, 255}, {5, 5, 255}, {4, 4, 255}};
inline constexpr RingRule kCottonRings[] = {{1, 1, 254}, {3, 3, 254}, {5, 5, 254}, {4, 4, 254}, {6, 6, 255}};
inline constexpr RingRule kBandageRings[] = {{6, 6, 253}, {5, 5, 253}};
inline constexpr RingRule kPlasterRings[] = {{kCastWound, 5, 252}};

// A tool is used up when these slots stand exactly at this alpha; its release then readies these
// rings (opacity 255) for the tools that follow.
struct UseUp {
    std::array<const char*, 5> slots{};
    float alpha = 0.0f;
    std::array<int, 6> rings{};
};
inline constexpr std::array<UseUp, kToolCount> kUseUps = {{
    {{kThorn1, kThorn2}, 0.0f, {1, 2}},
    {{"Ointment_1", "Ointment_2", "Ointment_3", "Ointment_4"}, 1.0f, {1, 2, 3, 4, 5, 6}},
    {{"Ointment_1", "Ointment_2", "Ointment_3", "Ointment_4", kBlood1}, 0.0f, {1, 3, 4, 5, 6}},
    {{kHandDressing, "Head_Bandage_1"}, 1.0f, {kCastWound, 6}},
    {{kLegCast}, 1.0f, {}},
}};

// Holding a tool zooms the scene; touches rest this long after a page turn, a release or a use-up,
// and the hint hand comes back this long after a release.
inline constexpr float kHeldZoom = 1.2f;
inline constexpr float kTouchRest = 1.0f;
inline constexpr float kPluckTouchesOff = 2.0f;
inline constexpr float kReturnTime = 0.3f;
inline constexpr float kPictureSwap = 0.01f;
inline constexpr float kHintAfterRelease = 10.0f;

}  // namespace game::treatment
