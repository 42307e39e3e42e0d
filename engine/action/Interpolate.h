// Interpolation with exact end points: at t = 1 the result is the target value itself, bit for bit
// (a + (b − a)·1 can miss b by a rounding step, and the game compares end values exactly).
#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace stage::interpolate {

inline float between(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

inline Vec2 between(const Vec2& from, const Vec2& to, float t) {
    return t == 1.0f ? to : Vec2{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// 8-bit channels (opacity, colour): intermediate values truncate towards zero.
inline uint8_t channel(uint8_t from, uint8_t to, float t) {
    if (t == 1.0f) return to;
    const float value = from + (static_cast<int>(to) - static_cast<int>(from)) * t;
    if (!(value > 0.0f)) return 0;
    return value >= 255.0f ? uint8_t{255} : static_cast<uint8_t>(value);
}

// The height of a hop at fraction t of a run of `jumps` equal hops (0 at every landing).
float jumpHeight(float height, int jumps, float t);

// A cubic Bézier from 0 through the control points c1, c2 to end, at fraction t (exactly end at 1).
Vec2 bezier(const Vec2& c1, const Vec2& c2, const Vec2& end, float t);

}  // namespace stage::interpolate
