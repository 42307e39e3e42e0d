// Where the epilogue's players, ball and panel stand, in the design frame.
#pragma once

#include <array>

#include "engine/base/Math.h"

namespace game::basketball {

struct PlayerSetup {
    const char* json = "";
    const char* atlas = "";
    stage::Vec2 place;
    stage::Vec2 scale;  // negative x: mirrored
};

enum Player : int { BasketballPlayer = 0, BasketballGirl = 1, VolleyballBoy = 2, VolleyballGirl = 3 };

inline constexpr std::array<PlayerSetup, 4> kPlayers = {{
    {"Basketball.json", "Basketball.atlas", {357, 99}, {1.3f, 1.3f}},
    {"basketBall_Girl.json", "basketBall_Girl.atlas", {52, 74}, {-1.2f, 1.2f}},
    {"VallyBall_Boy.json", "VallyBall_Boy.atlas", {901, 164}, {1.0f, 1.0f}},
    {"VallyBall_Girl.json", "VallyBall_Girl.atlas", {279, 179}, {-0.85f, 0.85f}},
}};

// The volleyball flies to and fro between the two volleyball players, one second each way.
inline constexpr stage::Vec2 kBallStart{633, 608};
inline constexpr stage::Vec2 kBallLeft{488, 609};
inline constexpr stage::Vec2 kBallRight{660, 602};
inline constexpr stage::Vec2 kBallArcTop{571, 707};
inline constexpr float kBallScale = 0.9f;

inline constexpr const char* kNarration =
    "And they started spending more\nand more time together, playing\ntheir favorite sports and enjoying\neach "
    "other's company. Days\npassed and their friendship\ngrow with the time.";

}  // namespace game::basketball
