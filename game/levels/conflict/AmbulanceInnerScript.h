// Inside the ambulance: where the bed, the chair and the two characters stand, what each idles with,
// the comforting line and when the level ends.
#pragma once

#include <array>

#include "game/kit/DesignPlace.h"

namespace game::ambulance_inner {

inline constexpr int kTrack = 1;

inline constexpr const char* kBackground = "Ambulance_Inner_bg.png";
inline constexpr const char* kChair = "Ambulance_Inner_Chair.png";
inline constexpr DesignPlace kChairPlace{688.0f, 95.0f};
// These four stand I5_Height lower than their design places.
inline constexpr const char* kBed = "Ambulance_Inner_bed.png";
inline constexpr DesignPlace kBedPlace{307.0f, 229.0f};
inline constexpr const char* kBedTop = "Ambulance_Inner_BedTop.png";
inline constexpr DesignPlace kBedTopPlace{307.0f, 229.0f};
inline constexpr int kBedTopZ = 10;
inline constexpr const char* kChandar = "Ambulance_Inner_Chandar.png";
inline constexpr DesignPlace kChandarPlace{309.0f, 200.0f};
inline constexpr int kChandarZ = 9;

inline constexpr const char* kGirlJson = "Hospital_Girl.json";
inline constexpr const char* kGirlAtlas = "Hospital_Girl.atlas";
inline constexpr DesignPlace kGirlPlace{572.0f, -250.0f};
inline constexpr float kGirlScale = 0.85f;  // mirrored
inline constexpr std::array<const char*, 2> kGirlIdleNames = {"Idle_EB", "Idle"};

inline constexpr const char* kBoyJson = "Boy_Ambulance.json";
inline constexpr const char* kBoyAtlas = "Boy_Ambulance.atlas";
inline constexpr DesignPlace kBoyPlace{300.0f, -45.0f};
inline constexpr std::array<const char*, 2> kBoyIdleNames = {"Pain_EB", "Pain"};

// Her line, while her mouth moves through three clips.
inline constexpr const char* kComfort = "John dont worry, you will be fine.mp3";
inline constexpr std::array<const char*, 3> kComfortMouth = {"Lipsing", "Lipsing_EB", "Lipsing"};
inline constexpr float kLevelEndTime = 5.95f;

}  // namespace game::ambulance_inner
