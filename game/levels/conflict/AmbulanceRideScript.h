// The ambulance ride: the map strip's pieces, the ambulance's bob and wheels, and the ride's times.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"

namespace game::ambulance_ride {

inline constexpr const char* kLevelPicture = "level.png";
inline constexpr float kLevelPictureInset = 60.0f;  // from the left and from the top, unfitted
inline constexpr int kLevelPictureZ = 10;

// The strip, left to right; each piece stands on its left edge at y 512, unfitted.
inline constexpr const char* kNarrowMap = "Ambulance_Map_Bg_Ipad2.png";
inline constexpr const char* kWideMap = "Ambulance_Map_Bg_Ipad.png";
enum class PieceX { Zero, OwnWidth, Fixed, TwiceOwnWidth, RightOfPrevious };
struct MapPiece {
    const char* picture;
    PieceX x;
    bool flipped;
};
inline constexpr std::array<MapPiece, 5> kMapPieces = {{
    {kNarrowMap, PieceX::Zero, false},
    {kNarrowMap, PieceX::OwnWidth, true},
    {kWideMap, PieceX::Fixed, false},
    {kWideMap, PieceX::TwiceOwnWidth, false},
    {kNarrowMap, PieceX::RightOfPrevious, true},
}};
inline constexpr float kFixedPieceX = 1536.0f;
inline constexpr float kMapY = 512.0f;
inline constexpr stage::Vec2 kMapAnchor{0.0f, 0.5f};
// How far the strip scrolls, unfitted, and in what time.
inline constexpr stage::Vec2 kMapScrollTo{-2628.6f, 0.0f};
inline constexpr float kMapScrollTime = 4.0f;

// The ambulance: it flickers between its two pictures while it bobs.
inline constexpr const char* kAmbulance = "Ambulance_1.png";
inline constexpr std::array<const char*, 4> kAmbulanceFrames = {"Ambulance_1_2.png", "Ambulance_1.png",
                                                                 "Ambulance_1_2.png", "Ambulance_1.png"};
inline constexpr float kAmbulanceFrameTime = 0.1f;
inline constexpr float kBobHeight = 10.0f;
inline constexpr float kBobTime = 1.0f;
inline constexpr const char* kWheel = "Ambulance_4.png";
inline constexpr DesignPlace kFrontWheelPlace{582.0f, 32.0f};
inline constexpr DesignPlace kRearWheelPlace{159.0f, 32.0f};
inline constexpr float kWheelTurnTime = 0.5f;
inline constexpr const char* kShadow = "Ambulance_Shadow.png";
inline constexpr DesignPlace kShadowPlace{365.0f, -15.0f};
inline constexpr float kShadowScale = 0.6f;
inline constexpr stage::Vec2 kAmbulanceAnchor{0.5f, 0.0f};
inline constexpr DesignPlace kAmbulanceStart{-500.0f, 247.0f};
inline constexpr DesignPlace kAmbulanceStop{386.0f, 238.0f};
inline constexpr float kDriveInTime = 1.0f;
// After the scroll, before the hand-over.
inline constexpr float kAfterScroll = 4.0f;

inline constexpr float kTallMapScaleY = 1.3f;

}  // namespace game::ambulance_ride
