// What level 7's two scenes share: places given as a design value converted by the window factors
// plus a term added in window units, on each axis (a value used unconverted has only the term), and
// the track their characters play on.
#pragma once

#include "engine/base/Math.h"

namespace game::hospital {

struct Place {
    float x = 0.0f;     // times kx
    float addX = 0.0f;  // as it stands
    float y = 0.0f;     // times ky
    float addY = 0.0f;  // as it stands
};

constexpr Place design(float x, float y) { return {x, 0.0f, y, 0.0f}; }
constexpr Place unscaled(float x, float y) { return {0.0f, x, 0.0f, y}; }

// The place in window units for the window the director reports now.
stage::Vec2 placeOf(const Place& place);

inline constexpr int kCharacterTrack = 1;

}  // namespace game::hospital
