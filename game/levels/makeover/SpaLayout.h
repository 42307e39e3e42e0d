// Where level 9's face and everything on it stand, with the pictures they show. Places are design
// places fitted to the window; those with yI5 -1 stand on the scene layer and take I5_Width off
// their y, so that they line up with the face layer, which stands I5_Width lower on tall screens.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"

namespace game::spa {

inline constexpr const char* kMusic = "bath and spa music.mp3";
inline constexpr const char* kBackground = "Spa_background.png";

// The two canvases over the face: the bare face's copy while a mask or the cream goes on, and the
// dark circles' copy while they are rubbed off. Both window-sized at the window centre.
inline constexpr int kMaskTextureZ = 5;
inline constexpr int kEyeTextureZ = 7;

// The face.
inline constexpr const char* kGirlFace = "Spa_Character.png";
inline constexpr DesignPlace kGirlFacePlace{398.0f, 427.0f};  // in the face layer
inline constexpr const char* kFaceTowel = "Spa_FaceTowel.png";
inline constexpr DesignPlace kFaceTowelPlace{398.0f, 763.0f, -1.0f};
inline constexpr const char* kSadFace = "Spa_Sad.png";
inline constexpr const char* kNormalFace = "Spa_Normal.png";
inline constexpr const char* kHappyFace = "Spa_Happy.png";
inline constexpr DesignPlace kMoodPlace{399.0f, 420.0f, -1.0f};
inline constexpr int kFaceFrontZ = 11;  // the towel and her expression, above everything on her face

// Her eyes: open and blinking, or closed while a tool works near them.
inline constexpr const char* kOpenEyes = "Spa_OpenEyelash.png";
inline constexpr const char* kClosedEyes = "Spa_CloseEyelash.png";
inline constexpr DesignPlace kEyelidsPlace{403.0f, 583.0f, -1.0f};
inline constexpr int kEyelidsZ = 7;
inline constexpr float kBlinkPeriod = 2.5f;
inline constexpr float kBlinkFrameTime = 0.1f;
inline constexpr std::array<const char*, 3> kBlinkFrames = {kOpenEyes, kClosedEyes, kOpenEyes};

// The ten pimples, in the face layer, each with its pulsing ring on the scene layer.
inline constexpr const char* kPimple = "Spa_FacePimple.png";
inline constexpr const char* kPimpleMark = "Spa_FacePimple_Mark.png";
inline constexpr DesignPlace kPimpleMadeAt{91.0f, 611.0f};
inline constexpr std::array<stage::Vec2, 10> kPimplePositions = {{
    {365, 685}, {292, 687}, {491, 692}, {243, 516}, {312, 494},
    {278, 419}, {333, 367}, {508, 434}, {570, 527}, {554, 471},
}};
inline constexpr const char* kPimpleRing = "Common_Indication_Round.png";
inline constexpr int kRingZ = 10;
inline constexpr float kRingScale = 0.3f;
inline constexpr float kRingPulseScale = 0.2f;
inline constexpr float kRingPulseTime = 0.3f;

// The masks and the cream, in the face layer, transparent until they are put on. The green mask's
// box is the face area the towel, the steam and the coverage sound test against.
inline constexpr const char* kGreenMask = "Spa_GreenMask.png";
inline constexpr const char* kBlueMask = "Spa_BlueMask.png";
inline constexpr const char* kWhiteMask = "Spa_White Mask.png";
inline constexpr const char* kCreamCover = "Spa_white-mask1.png";
inline constexpr DesignPlace kMaskPlace{400.0f, 599.0f};
inline constexpr float kMaskScaleX = 0.98f;

inline constexpr const char* kEyeDarkPart = "Spa_EyeDarkPart.png";
inline constexpr DesignPlace kEyeDarkPartPlace{404.0f, 565.0f, -1.0f};
inline constexpr int kEyeDarkPartZ = 6;
inline constexpr int kEyeDarkPartCopiedZ = -1;  // behind the background once its copy shows instead

inline constexpr const char* kDirtMaskFormat = "Spa_DirtMask_%d.png";
inline constexpr DesignPlace kDirtPlace{402.0f, 598.0f, -1.0f};
inline constexpr int kDirtMasks = 3;

// Most things on her face stand at this z of the scene layer.
inline constexpr int kOnFaceZ = 10;

// The foam.
inline constexpr const char* kBubble = "Spa_Bubble1.png";
inline constexpr std::array<stage::Vec2, 46> kBubblePositions = {{
    {303, 717}, {326, 725}, {355, 741}, {388, 746}, {415, 751}, {434, 747}, {459, 730}, {481, 717},
    {352, 713}, {394, 715}, {421, 716}, {371, 701}, {391, 686}, {391, 649}, {388, 625}, {386, 605},
    {390, 573}, {462, 540}, {513, 548}, {495, 548}, {498, 510}, {481, 514}, {494, 476}, {470, 451},
    {452, 441}, {429, 425}, {412, 421}, {388, 414}, {366, 421}, {364, 408}, {399, 400}, {438, 425},
    {339, 424}, {328, 431}, {318, 445}, {305, 461}, {293, 477}, {288, 487}, {277, 515}, {293, 512},
    {300, 520}, {302, 532}, {321, 545}, {265, 552}, {253, 569}, {285, 549},
}};

// Invisible coverage cells: a cell at scale 1 is still bare, at scale 0 covered.
inline constexpr const char* kCell = "DummyBrush.png";
inline constexpr DesignPlace kCellMadeAt{88.0f, 617.0f};
inline constexpr float kEyeCellScale = 0.5f;
inline constexpr std::array<stage::Vec2, 19> kMaskCellPositions = {{
    {302, 684}, {389, 701}, {490, 688}, {399, 576}, {251, 509}, {308, 436}, {267, 462}, {537, 496},
    {480, 499}, {323, 509}, {580, 534}, {532, 430}, {318, 378}, {483, 379}, {473, 440}, {399, 634},
    {343, 687}, {440, 688}, {402, 345},
}};
inline constexpr std::array<stage::Vec2, 14> kEyeCellPositions = {{
    {338, 574}, {296, 574}, {252, 588}, {236, 559}, {287, 539}, {340, 534}, {372, 562},
    {448, 569}, {464, 534}, {492, 577}, {542, 571}, {577, 571}, {514, 532}, {561, 541},
}};

// The water drops left by a rinse: each trickles down and fades, again and again, out of step with
// the others.
inline constexpr const char* kDrop = "Spa_sprywater.png";
inline constexpr DesignPlace kDropMadeAt{50.0f, 841.0f};
inline constexpr std::array<stage::Vec2, 22> kDropPositions = {{
    {339, 707}, {405, 695}, {519, 688}, {457, 684}, {243, 540}, {298, 512}, {264, 473}, {344, 502},
    {316, 434}, {289, 440}, {431, 359}, {348, 374}, {490, 508}, {546, 496}, {469, 456}, {524, 446},
    {493, 425}, {398, 606}, {402, 546}, {579, 551}, {370, 361}, {477, 392},
}};
inline constexpr float kDropTrickle = 8.0f;  // design units down from where it shows, and back up
inline constexpr float kDropTrickleTime = 2.0f;
inline constexpr float kDropShortestWait = 0.5f;  // plus a random second
inline constexpr float kDropFadeInTime = 1.0f;

// The stray brow hairs, unscaled sprites on the scene layer.
inline constexpr const char* kBrowHairFormat = "Spa_EyeBrow%d.png";
inline constexpr std::array<stage::Vec2, 8> kBrowHairPositions = {{
    {248, 639}, {281, 647}, {309, 647}, {356, 635}, {453, 639}, {498, 649}, {478, 629}, {534, 645},
}};
inline constexpr int kBrowHairOnFace = 10;  // the tag of a hair still there; 0 once plucked

// The cucumber slices on her closed eyes, transparent until one is laid there.
inline constexpr const char* kLeftEyeCucumber = "Spa_Charleft-cucumber.png";
inline constexpr const char* kRightEyeCucumber = "Spa_Charright-cucumber.png";
inline constexpr DesignPlace kLeftEyeCucumberPlace{300.0f, 584.0f, -1.0f};
inline constexpr DesignPlace kRightEyeCucumberPlace{500.0f, 584.0f, -1.0f};

// Particles and the probe.
inline constexpr const char* kToolParticle = "ToolCompleteParticle.plist";
inline constexpr const char* kPhaseParticle = "PhaseCompleteParticle.plist";
inline constexpr DesignPlace kToolParticlePlace{400.0f, 546.0f};
inline constexpr int kParticlesZ = 49;
inline constexpr const char* kPimpleBurst = "New_pimple.plist";
// The tool's invisible hit area, behind everything.
inline constexpr const char* kProbe = "DummyImg.png";
inline constexpr int kProbeZ = -1000;

// The top row: the pause button (the kit makes it) and a button parked out of reach.
inline constexpr const char* kHiddenButton = "Spa_FacePimple.png";
inline constexpr DesignPlace kHiddenButtonPlace{72100.0f, 972.0f, 1.0f};
inline constexpr int kTopRowZ = 1000;

}  // namespace game::spa
