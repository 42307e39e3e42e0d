// Where the treatment scene's nodes stand: the ward, Lisa and John, the six wounds, the tool panel,
// the think bubbles and the hint hand.
#pragma once

#include <array>

#include "game/kit/DesignPlace.h"

namespace game::treatment {

inline constexpr const char* kWardBackground = "HV_bg.png";

// Props drawn from the back to the front, the characters between them.
inline constexpr const char* kInjuryProp = "HV_hand_ingery_object.png";
inline constexpr DesignPlace kInjuryPropPlace{.addX = 254.0f, .addY = 408.0f};
inline constexpr const char* kChair = "HV_chair.png";
inline constexpr DesignPlace kChairPlace{.addX = 104.0f, .addY = 302.0f};
inline constexpr const char* kBed = "HV_bed.png";
inline constexpr DesignPlace kBedPlace{.addX = 452.0f, .addY = 387.0f};
inline constexpr const char* kBedLeg = "HV_bed_leg.png";
inline constexpr DesignPlace kBedLegPlace{.addX = 659.0f, .addY = 448.0f};
inline constexpr const char* kBedTop = "HV_bed_top.png";
inline constexpr DesignPlace kBedTopPlace{.addX = 456.0f, .addY = 140.0f};

inline constexpr const char* kGirlJson = "Hospital_Girl.json";
inline constexpr const char* kGirlAtlas = "Hospital_Girl.atlas";
inline constexpr DesignPlace kGirlPlace{115.44f, 73.72f};
inline constexpr const char* kBoyJson = "Hospital_Boy.json";
inline constexpr const char* kBoyAtlas = "Hospital_Boy.atlas";
inline constexpr DesignPlace kBoyPlace{444.9f, 176.55f};
inline constexpr float kCharacterScale = 0.65f;

// The six wounds: never-shown markers whose boxes are the hit areas, each with a pulsing ring.
inline constexpr int kWoundCount = 6;
inline constexpr const char* kWoundMarker = "Setting_close.png";
inline constexpr const char* kWoundIndicator = "Babyphone_indication.png";
inline constexpr std::array<DesignPlace, kWoundCount> kWoundPlaces = {
    DesignPlace{.addX = 668.0f, .addY = 630.0f},
    DesignPlace{.addX = 668.0f, .addY = 590.0f},
    DesignPlace{582.67f, 508.01f},
    DesignPlace{256.21f, 563.91f},
    DesignPlace{285.16f, 525.98f},
    DesignPlace{421.94f, 674.73f},
};
// The rings' pulse, for ever: scale targets reached in 0.1 s each.
inline constexpr float kPulseStep = 0.1f;
inline constexpr std::array<float, 3> kPulseScales = {0.8f, 0.7f, 0.8f};

// The tool panel; its y also takes off I5_Width and adds the panel's rise. The page arrows stand in
// the panel's own space.
inline constexpr const char* kToolPanel = "HV_pannel.png";
inline constexpr float kPanelX = 384.0f;
inline constexpr float kPanelY = 145.0f;
inline constexpr int kPanelRise = 80;
inline constexpr const char* kNextButton = "HV_next.png";
inline constexpr DesignPlace kNextButtonPlace{.addX = 742.0f, .addY = 230.0f};
inline constexpr const char* kPrevButton = "HV_priview.png";
inline constexpr DesignPlace kPrevButtonPlace{.addX = 25.0f, .addY = 230.0f};
inline constexpr int kPageButtonZ = 10;

// Lisa's bubble and John's; each thought hangs from its top left corner inside the bubble.
inline constexpr const char* kGirlBubble = "Thinking_popup 1.png";
inline constexpr DesignPlace kGirlBubblePlace{169.14f, 759.23f};
inline constexpr DesignPlace kGirlBubbleClosingPlace{219.06f, 700.33f};
inline constexpr const char* kBoyBubble = "Thinking_popup 2.png";
inline constexpr DesignPlace kBoyBubblePlace{568.48f, 726.28f};
inline constexpr DesignPlace kThoughtPlace{.addX = 50.0f, .addY = 200.0f};
inline constexpr const char* kThoughtFont = "Arial Rounded MT Bold";
inline constexpr float kThoughtSize = 22.0f;
inline constexpr float kThoughtBox = 150.0f;

inline constexpr const char* kHintHand = "HandIndication.png";
// The hand stands this far below the tool it points at.
inline constexpr float kHintBelowTool = 30.0f;

// The pause button and the hint hand stand above the scene.
inline constexpr int kTopZ = 100;
inline constexpr int kParticlesZ = 500;
inline constexpr int kNarrationZ = 10000;
inline constexpr int kNarrationTag = 1010;

}  // namespace game::treatment
