// Angle helpers shared by animation and IK.
#pragma once

#include <cmath>

namespace stage {

// The same turn within (-180, 180] degrees, so that rotations take the shorter arc.
inline float shortestArc(float degrees) {
    if (degrees > -180.0f && degrees <= 180.0f) return degrees;
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    else if (degrees <= -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace stage
