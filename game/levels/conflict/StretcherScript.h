// The stretcher scene: where the ambulance, the stretcher, the nurse and the girls stand, the hint
// hand's flashes, and the loading story that the stretcher tap starts. Times of the story are seconds
// after the tap.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/kit/Beats.h"
#include "game/kit/DesignPlace.h"

namespace game::stretcher {

inline constexpr const char* kStoryBackground = "Story_Bg_Ipad_1.png";
inline constexpr int kTrack = 1;
// Some places lie this much higher than their fitted design point, unfitted.
inline constexpr float kRaise = 50.0f;

// Lisa standing on the left.
inline constexpr DesignPlace kStandingGirlPlace{222.0f, 342.0f};
inline constexpr float kStandingGirlScale = 0.4f;
// Both girls' shadows, in their own space.
inline constexpr DesignPlace kGirlShadowPlace{-106.0f, -338.0f};

// The nurse waits by the stretcher.
inline constexpr const char* kNurseJson = "Nurse.json";
inline constexpr const char* kNurseAtlas = "Nurse.atlas";
inline constexpr DesignPlace kNursePlace{363.0f, 205.0f};
inline constexpr int kNurseZ = 4;
inline constexpr const char* kNurseShadow = "DropShadow.png";
inline constexpr DesignPlace kNurseShadowPlace{-4.0f, 16.0f};
inline constexpr float kNurseShadowScale = 0.7f;
inline constexpr std::array<const char*, 4> kNurseIdleNames = {"Idle", "Idle_EB", "Down", "Right"};
inline constexpr const char* kNurseVoicePrefix = "Nurse_";
inline constexpr const char* kNurseVoiceFormat = "%s%s.mp3";

inline constexpr const char* kArrivalVoice = "Ambulance has arrived.mp3";

// The ambulance on the right, its rear door open.
inline constexpr const char* kAmbulanceBody = "Ambulance_Zoom_1.png";
inline constexpr DesignPlace kAmbulanceBodyPlace{1086.0f, 247.0f};  // raised
inline constexpr float kAmbulanceBodyScale = 0.75f;
inline constexpr int kAmbulanceBodyZ = 5;
inline constexpr const char* kAmbulanceWheel = "Ambulance_Zoom_4.png";
inline constexpr DesignPlace kAmbulanceWheelPlace{294.0f, 68.0f};
inline constexpr float kAmbulanceWheelScale = 1.78f;
inline constexpr const char* kZoomBack = "Ambulance_Zoom_2.png";
inline constexpr DesignPlace kZoomBackPlace{527.0f, 243.0f};  // raised
inline constexpr const char* kZoomFront = "Ambulance_Zoom_3.png";
inline constexpr DesignPlace kZoomFrontPlace{545.0f, 228.0f};  // raised
inline constexpr int kZoomFrontZ = 10;

// Lisa seen from the side, mirrored, hidden until she walks over.
inline constexpr const char* kSideGirlJson = "Side_Girl.json";
inline constexpr const char* kSideGirlAtlas = "Side_Girl.atlas";
inline constexpr DesignPlace kSideGirlPlace{.y = -30.0f, .addX = 48.0f};  // x unfitted
inline constexpr int kSideGirlZ = 5;

// The stretcher with John asleep on it: the tap target.
inline constexpr const char* kStretcher = "HV_strature_1.png";
inline constexpr DesignPlace kStretcherPlace{266.0f, 185.0f};
inline constexpr float kStretcherScale = 0.9f;
inline constexpr int kStretcherZ = 4;
inline constexpr const char* kStretcherTop = "Stratcher_Up_Part.png";
inline constexpr DesignPlace kStretcherTopPlace{275.0f, 211.0f};
inline constexpr const char* kSleepingBoyJson = "Sleep_Boy.json";
inline constexpr const char* kSleepingBoyAtlas = "Sleep_Boy.atlas";
inline constexpr DesignPlace kSleepingBoyPlace{248.0f, 196.0f};
inline constexpr std::array<const char*, 3> kBoyIdleNames = {"Pain_EB", "Pain", "Pain"};

// The hint hand over the stretcher blinks from 5 s on (HandBlink).
inline constexpr const char* kHandHint = "HandIndication.png";
inline constexpr DesignPlace kHandHintPlace{260.0f, 256.0f};
inline constexpr int kHandHintZ = 10000;

// --- The loading story ---

// Lisa walks over to the ambulance.
inline constexpr float kSideGirlWait = 1.5f;
inline constexpr stage::Vec2 kSideGirlWalkTo{550.0f, -30.0f};  // unfitted
inline constexpr float kSideGirlWalkTime = 1.8f;
inline constexpr const char* kSideGirlWalk = "Walk";
inline constexpr const char* kSideGirlStands = "Idle";

// The stretcher rolls in through nine pictures.
inline constexpr float kRollFrameTime = 0.3f;
inline constexpr std::array<const char*, 9> kRollFrames = {
    "HV_strature_2.png", "HV_strature_3.png", "HV_strature_4.png", "HV_strature_5.png",  "HV_strature_6.png",
    "HV_strature_7.png", "HV_strature_8.png", "HV_strature_9.png", "HV_strature_10.png",
};
inline constexpr DesignPlace kRollTo{.y = 185.0f, .addX = 900.0f};  // x unfitted
inline constexpr float kRollTime = 3.0f;

inline constexpr stage::Vec2 kNurseWalksBy{600.0f, 80.0f};  // unfitted
inline constexpr float kNurseWalkTime = 2.0f;
inline constexpr const char* kNurseWalk = "Walk_EB";
inline constexpr float kDriveOffBy = 300.0f;
inline constexpr float kDriveOffTime = 1.0f;
inline constexpr float kWheelTurnTime = 0.5f;

enum StoryCast : int { kZoomBackCast, kZoomFrontCast, kStretcherCast, kNurseCast, kSideGirlCast };
enum StoryCall : int { kNurseTurns, kNurseWalksIn, kPushInside, kDriveOff, kToHospital };
inline constexpr Beat kLoadingStory[] = {
    Beat::call(0.0f, kNurseTurns),
    Beat::effect(0.0f, "stretcher in out.mp3"),
    Beat::effect(3.5f, "door open.mp3"),
    Beat::hide(3.5f, kZoomBackCast),
    Beat::hide(3.5f, kZoomFrontCast),
    Beat::hide(3.5f, kStretcherCast),
    Beat::call(3.5f, kNurseWalksIn),
    Beat::setAnimation(3.5f, kNurseCast, kNurseWalk, kTrack),
    Beat::queueAnimation(3.5f, kNurseCast, kNurseWalk, kTrack),
    Beat::hide(3.5f, kSideGirlCast),
    // The inside of the ambulance covers this scene; nothing brings it back, so the steps after the
    // push wait with it for good and go when it is dropped.
    Beat::call(7.5f, kPushInside),
    Beat::call(8.5f, kDriveOff),
    Beat::call(9.5f, kToHospital),
};

}  // namespace game::stretcher
