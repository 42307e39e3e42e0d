/*
 * Computes hop heights and curve points as offsets from a start at zero, with a direct return at t
 * = 1.
 */
#include "engine/action/Interpolate.h"

#include <cmath>

namespace stage::interpolate {

float jumpHeight(float height, int jumps, float t) {
    if (t == 1.0f) return 0.0f;
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    // The factor 4 makes the peak equal height: with 2 jumps, t = 0.25 gives phase 0.5 and 4 × 0.5
    // × 0.5 = 1.
    return height * 4.0f * phase * (1.0f - phase);
}

Vec2 bezier(const Vec2& c1, const Vec2& c2, const Vec2& end, float t) {
    if (t == 1.0f) return end;
    const float u = 1.0f - t;
    const float b1 = 3.0f * t * u * u;
    const float b2 = 3.0f * t * t * u;
    const float b3 = t * t * t;
    return {c1.x * b1 + c2.x * b2 + end.x * b3, c1.y * b1 + c2.y * b2 + end.y * b3};
}

}  // namespace stage::interpolate
