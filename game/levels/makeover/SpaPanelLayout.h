// Level 9's tool panel: where each tool rests in the panel layer, the seven pages and what each
// brings up. The panel layer stands I5_Width lower than the scene layer on tall screens.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"

namespace game::spa {

// A place in the panel layer: the design place fitted to the window, then an unscaled lift (the
// panel's own lift of 80, and most tools 80 more).
inline constexpr float kPanelLift = 80.0f;
inline constexpr float kToolLift = 80.0f + kPanelLift;

inline constexpr int kPanelZ = 50;
inline constexpr const char* kPanel = "Spa_panel.png";
inline constexpr DesignPlace kPanelPlace{.x = 384.0f, .y = 134.0f, .addY = kPanelLift};

// The page arrows: plain menu items, side by side with this gap, in a menu whose tag is the page.
inline constexpr const char* kNextArrow = "Spa_NextArrow.png";
inline constexpr const char* kPrevArrow = "Spa_PrevArrow.png";
inline constexpr int kNextArrowTag = 101;
inline constexpr int kPrevArrowTag = 102;
inline constexpr DesignPlace kPageMenuPlace{.x = 384.0f, .y = 120.0f, .addY = kToolLift};
inline constexpr float kArrowGap = 685.0f;
inline constexpr uint8_t kDimmed = 150;  // an arrow at the end of the pages, or a locked tool
inline constexpr float kArrowPressTime = 0.2f;

// Pages 0 to 6; the two marks past the ends still show the end page.
inline constexpr int kPageCount = 7;
inline constexpr int kBeforeFirstPage = -1;
inline constexpr int kAfterLastPage = 7;
// The page the panel shows for a page number, end marks included.
constexpr int shownPage(int page) { return page < 0 ? 0 : page >= kPageCount ? kPageCount - 1 : page; }

inline constexpr const char* kPageDot = "Spa_YellowIndication.png";
inline constexpr const char* kPageHighlight = "Spa_WhiteIndication.png";
inline constexpr DesignPlace kFirstDotPlace{321.0f, 110.0f};
inline constexpr DesignPlace kFirstHighlightPlace{322.0f, 110.0f};
inline constexpr float kDotSpacing = 31.0f;  // unscaled, along x

// The tools' pictures at rest and in the hand.
inline constexpr const char* kTowel = "Spa_Towel.png";
inline constexpr const char* kTowelInUse = "Spa_TowelUse.png";
inline constexpr const char* kShower = "Spa_Shower.png";
inline constexpr const char* kShowerInUse = "Spa_ShowerUse.png";
inline constexpr std::array<const char*, 3> kMaskJars = {"Spa_Mask1.png", "Spa_Mask2.png", "Spa_Mask3.png"};
inline constexpr const char* kBrushFormat = "Spa_BrushMask%d.png";        // with the mask's number, 1 to 3
inline constexpr const char* kBrushInUseFormat = "Spa_UseBrushMask%d.png";
inline constexpr const char* kPimpleRemover = "Spa_PimpleRemover.png";
inline constexpr const char* kPimpleRemoverInUse = "Spa_UsePimpleRemover.png";
inline constexpr const char* kMarkRemover = "Spa_PimpleMarkRemover.png";
inline constexpr const char* kMarkRemoverInUse = "Spa_UsePimpleMarkRemover.png";
inline constexpr const char* kCucumberPlate = "Spa_CucumberPlate.png";
inline constexpr const char* kPanelCucumber = "Spa_PanelCucumber.png";
inline constexpr const char* kDarkCircleRemover = "Spa_Eye_Dark-CircleRemover.png";
inline constexpr const char* kDarkCircleRemoverInUse = "Spa_UseEye_Dark-CircleRemover.png";
inline constexpr const char* kTweezer = "Spa_Tweeser.png";
inline constexpr const char* kTweezerInUse = "Spa_UseTweeser_1.png";
inline constexpr const char* kTweezerPinch = "Spa_UseTweeser_2.png";
inline constexpr const char* kSteamThumb = "Spa_SteamThumb.png";
inline constexpr const char* kSteamInUse = "Spa_SteamUse.png";
inline constexpr const char* kCreamJar = "Spa_Cream.png";
inline constexpr const char* kCreamDab = "Spa_Cream4Move.png";
inline constexpr const char* kHand = "Spa_Hand.png";
inline constexpr const char* kBlusherBox = "Spa_BlusherBox.png";
inline constexpr const char* kBlusher = "Spa_Blusher.png";
inline constexpr const char* kBlusherInUse = "Spa_UseBlusher.png";
inline constexpr const char* kSteamSpray = "steamParticle.plist";
inline constexpr const char* kShowerSpray = "shower_view1_particle.plist";
inline constexpr const char* kBlushSparkle = "talkemsp.plist";

// Where each tool rests in the panel layer: its slide back after a release ends here.
inline constexpr DesignPlace kTowelHome{.x = 410.0f, .y = 57.0f, .addY = kToolLift};
inline constexpr DesignPlace kShowerHome{.x = 611.0f, .y = 71.0f, .addY = kToolLift};
inline constexpr std::array<DesignPlace, 3> kMaskJarPlaces = {{
    {.x = 189.0f, .y = 71.0f, .addY = kToolLift},
    {.x = 196.0f, .y = 71.0f, .addY = kToolLift},
    {.x = 196.0f, .y = 71.0f, .addY = kToolLift},
}};
inline constexpr std::array<DesignPlace, 3> kBrushHomes = {{
    {.x = 112.0f, .y = 79.0f, .addX = 80.0f, .addY = kToolLift},
    {.x = 130.0f, .y = 80.0f, .addY = kToolLift},
    {.x = 112.0f, .y = 80.0f, .addX = 80.0f, .addY = kToolLift},
}};
inline constexpr DesignPlace kPimpleRemoverHome{.x = 250.0f, .y = 66.0f, .addY = kToolLift};
inline constexpr DesignPlace kMarkRemoverHome{.x = 576.0f, .y = 74.0f, .addY = kToolLift};
inline constexpr DesignPlace kLeftCucumberHome{.x = 175.0f, .y = 92.0f, .addY = kToolLift};
inline constexpr DesignPlace kRightCucumberHome{.x = 261.0f, .y = 92.0f, .addY = kToolLift};
inline constexpr DesignPlace kCucumberPlatePlace{.x = 228.0f, .y = 51.0f, .addY = 90.0f + kPanelLift};
inline constexpr DesignPlace kCucumberPlateMadeAt{1.0f, 1.0f};
inline constexpr DesignPlace kDarkCircleRemoverHome{.x = 209.0f, .y = 69.0f, .addY = kToolLift};
inline constexpr DesignPlace kTweezerHome{.x = 540.0f, .y = 68.0f, .addY = kToolLift};
inline constexpr DesignPlace kSteamThumbHome{.x = 134.0f, .y = 62.0f, .addX = 70.0f, .addY = kToolLift};
// The jar stands a little higher until the first page turn; it comes back to the lower place.
inline constexpr DesignPlace kCreamJarMadeAt{.x = 420.0f, .y = 56.0f, .addY = kToolLift};
inline constexpr DesignPlace kCreamJarHome{.x = 420.0f, .y = 49.0f, .addY = kToolLift};
inline constexpr DesignPlace kCreamDabPlace{.x = 363.0f, .y = 60.0f, .addY = kToolLift};
inline constexpr DesignPlace kBlusherBoxPlace{.x = 639.0f, .y = 56.0f, .addY = kToolLift};
inline constexpr DesignPlace kBlusherHome{.x = 611.0f, .y = 56.0f, .addY = kToolLift};
inline constexpr float kHandScale = 0.7f;
inline constexpr int kHandZ = 5;
inline constexpr int kSteamSprayZ = 500;
inline constexpr int kShowerSprayZ = 5;

// A tool grows to the window's mean factor when its page comes up.
inline constexpr float kGrowTime = 0.4f;
inline constexpr float kSlideBackTime = 0.4f;

// What each page brings up, in the order the tools grow. Which tools a page names.
enum class PanelTool : int {
    MaskJar,   // the jar of the page's mask
    MaskBrush,
    Towel,
    Shower,
    PimpleRemover,
    MarkRemover,
    CucumberPlate,
    LeftCucumber,
    RightCucumber,
    DarkCircleRemover,
    Tweezer,
    SteamThumb,
    CreamJar,
    BlusherBox,
    Blusher,
    CreamDab,
};

struct PageRow {
    std::array<PanelTool, 5> tools{};
    int toolCount = 0;
    bool rearmCells = false;  // the coverage cells are bare again
    int mask = -1;            // the page's mask, 0 to 2; -1 keeps the current one
};

inline constexpr std::array<PageRow, kPageCount> kPages = {{
    {{PanelTool::MaskJar, PanelTool::MaskBrush, PanelTool::Towel, PanelTool::Shower}, 4, true, 0},
    {{PanelTool::MaskJar, PanelTool::MaskBrush, PanelTool::Towel, PanelTool::Shower}, 4, true, 1},
    {{PanelTool::MaskJar, PanelTool::MaskBrush, PanelTool::Towel, PanelTool::Shower}, 4, true, 2},
    {{PanelTool::PimpleRemover, PanelTool::MarkRemover}, 2, false, -1},
    {{PanelTool::DarkCircleRemover, PanelTool::Tweezer}, 2, true, -1},
    {{PanelTool::CucumberPlate, PanelTool::LeftCucumber, PanelTool::RightCucumber, PanelTool::Shower}, 4, false,
     -1},
    {{PanelTool::SteamThumb, PanelTool::CreamJar, PanelTool::BlusherBox, PanelTool::Blusher, PanelTool::CreamDab}, 5,
     false, -1},
}};

}  // namespace game::spa
