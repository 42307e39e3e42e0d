// What the introduction's files share: design places fitted to the window, and the random draws.
#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"

namespace game::intro {

inline uint32_t randomDraw() { return stage::Random::shared().next(); }

// [0, 1) and [0, 1] from one 32-bit draw.
inline float belowOne() { return static_cast<float>(randomDraw() / 4294967296.0); }
inline float upToOne() { return static_cast<float>(randomDraw() / 4294967295.0); }

inline stage::Vec2 fitted(const stage::Vec2& design) {
    ScreenFit fit = currentFit();
    return {design.x * fit.kx, design.y * fit.ky};
}

// A place on the ground or below the sky: fitted, then lowered by the tall screen's extra height.
inline stage::Vec2 groundPlace(float x, float y) {
    stage::Vec2 place = fitted({x, y});
    place.y -= static_cast<float>(I5_Width);
    return place;
}

}  // namespace game::intro
