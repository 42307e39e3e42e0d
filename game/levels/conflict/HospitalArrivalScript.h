// Level 7's opening as data: where the ambulance, the nurse, Lisa and the stretcher stand, how the
// ambulance arrives, and the unloading that one tap on the rear door starts. Unloading times are
// seconds after the tap.
#pragma once

#include <array>

#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"

namespace game::arrival {

inline constexpr const char* kBackground = "Hospital_Story_Bg_Ipad.png";

// Lisa standing (ChainNodes.h), shown once she has stepped out.
inline constexpr DesignPlace kStandingGirlPlace{243.0f, 348.0f};
inline constexpr float kStandingGirlScale = 0.4f;
inline constexpr const char* kStandingGirlIdle = "FV_Idle";

// Both girls' shadow, in the skeleton's own space.
inline constexpr DesignPlace kGirlShadowPlace{-106.0f, -338.0f};

// The ambulance and its wheels (in the body's space), the open door behind it and its front leaf.
inline constexpr const char* kAmbulanceBody = "Ambulance_Zoom_1.png";
inline constexpr DesignPlace kAmbulanceStart{-548.0f, 400.0f};
inline constexpr float kAmbulanceScale = 0.75f;
inline constexpr int kAmbulanceZ = 5;
inline constexpr const char* kWheel = "Ambulance_Zoom_4.png";
inline constexpr DesignPlace kRearWheelPlace{317.0f, 60.0f};
inline constexpr DesignPlace kFrontWheelPlace{1164.0f, 53.0f};
inline constexpr float kWheelScale = 2.5f;
inline constexpr const char* kDoorBack = "Ambulance_Zoom_2.png";
inline constexpr DesignPlace kDoorBackPlace{528.0f, 404.0f};
inline constexpr const char* kDoorFront = "Ambulance_Zoom_3.png";
inline constexpr DesignPlace kDoorFrontPlace{549.0f, 377.0f};
inline constexpr int kDoorFrontZ = 10;

// The door's state, kept on the open door's opacity.
inline constexpr unsigned char kDoorWaiting = 255;
inline constexpr unsigned char kDoorTaken = 254;

// The nurse waits right of the window and slides in once the ambulance stands.
inline constexpr const char* kNurseJson = "Nurse.json";
inline constexpr const char* kNurseAtlas = "Nurse.atlas";
inline constexpr DesignPlace kNurseStart{1000.0f, 105.0f};
inline constexpr DesignPlace kNurseStop{360.0f, 213.0f};
inline constexpr float kNurseSlide = 1.0f;
inline constexpr const char* kNurseIdle = "Idle";
inline constexpr const char* kNurseShadow = "DropShadow.png";
inline constexpr DesignPlace kNurseShadowPlace{-4.0f, 16.0f};
inline constexpr float kNurseShadowScale = 0.7f;

// Lisa seen from the side, walking out of the door.
inline constexpr const char* kSideGirlJson = "Side_Girl.json";
inline constexpr const char* kSideGirlAtlas = "Side_Girl.atlas";
// x as it stands, y fitted
inline constexpr DesignPlace kSideGirlStart{.y = -30.0f, .addX = 550.0f};
inline constexpr DesignPlace kSideGirlStop{.y = -30.0f, .addX = 200.0f};
inline constexpr const char* kSideGirlWalk = "Walk";

// Characters stand at z 4, before the ambulance body.
inline constexpr int kCharacterZ = 4;

// The stretcher with the sleeping boy and his sheet, both in the stretcher's own space.
inline constexpr const char* kStretcherFirst = "HV_strature_10.png";
inline constexpr DesignPlace kStretcherStart{739.0f, 185.0f};
inline constexpr DesignPlace kStretcherStop{.y = 185.0f, .addX = 221.0f};
inline constexpr float kStretcherScale = 0.9f;
inline constexpr const char* kSleepingBoyJson = "Sleep_Boy.json";
inline constexpr const char* kSleepingBoyAtlas = "Sleep_Boy.atlas";
inline constexpr DesignPlace kSleepingBoyPlace{288.0f, 194.0f};
inline constexpr const char* kStretcherTop = "Stratcher_Up_Part.png";
inline constexpr DesignPlace kStretcherTopPlace{275.0f, 211.0f};
// The stretcher rolls out showing these, 0.3 s each, and stays on the last.
inline constexpr std::array<const char*, 9> kStretcherFrames = {
    "HV_strature_9.png", "HV_strature_8.png", "HV_strature_7.png", "HV_strature_6.png", "HV_strature_5.png",
    "HV_strature_4.png", "HV_strature_3.png", "HV_strature_2.png", "HV_strature_1.png",
};
inline constexpr float kStretcherFrameTime = 0.3f;
inline constexpr float kStretcherHold = 2.0f;  // a wait beside the frames and the roll
inline constexpr float kStretcherRoll = 3.0f;

// The pause button and the hint hand stand above everything.
inline constexpr int kTopZ = 10000;
inline constexpr const char* kHintHand = "HandIndication.png";
inline constexpr DesignPlace kHintHandPlace{.x = 589.0f, .y = 388.0f, .addX = 30.0f};

// Sounds. The engine loops until the ambulance stands (AmbulanceEngine.h).
inline constexpr const char* kDoorSound = "door open.mp3";
inline constexpr const char* kStretcherSound = "stretcher in out.mp3";
// Two lines for the arrival, which no step of the scene speaks.
inline constexpr Beat kArrivalLines[] = {
    Beat::effect(0.0f, "We reached to the hospital.mp3"),
    Beat::effect(4.5f, "John dont worry, you will be fine.mp3"),
};

// The arrival, from creation: the wheels turn three times; the ambulance waits, drives in, stops.
inline constexpr float kWheelTurn = 1.0f;
inline constexpr unsigned kWheelTurns = 3;
inline constexpr float kArrivalWait = 1.0f;
inline constexpr DesignPlace kAmbulanceStop{1086.0f, 400.0f};
inline constexpr float kArrivalDrive = 2.0f;

// The unloading, from the door tap: the waits of the ambulance's own sequence between its steps.
inline constexpr float kDoorOpensAfter = 1.5f;
inline constexpr float kDoorOpenFor = 8.0f;
inline constexpr float kDriveOffAfter = 1.0f;
inline constexpr float kNextSceneAfter = 2.0f;
// Lisa, from the door's opening: she appears, walks left, stands, and the stretcher comes out.
inline constexpr float kSideGirlAppears = 1.0f;
inline constexpr float kSideGirlWalkTime = 2.2f;
inline constexpr float kStretcherAfterWalk = 1.0f;
// Driving off: the wheels as on arrival, the body a window's width and more to the right.
inline constexpr float kDriveOffDistance = 1000.0f;
inline constexpr float kDriveOffTime = 2.0f;
inline constexpr float kTransitionTime = 1.0f;

}  // namespace game::arrival
