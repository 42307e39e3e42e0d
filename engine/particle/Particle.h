// One live particle. Its position is relative to the emitter origin it was born at, so a particle
// stays where it was born when the emitter moves on.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace stage {

struct Particle {
    Vec2 origin;     // the emitter's origin at birth, in the owner's space
    Vec2 position;   // relative to origin
    float timeToLive = 0.0f;

    // Gravity mode.
    Vec2 velocity;
    float radialAcceleration = 0.0f;
    float tangentialAcceleration = 0.0f;

    // Radial mode.
    float angle = 0.0f;          // radians
    float angularSpeed = 0.0f;   // radians per second
    float radius = 0.0f;
    float radiusDelta = 0.0f;    // per second

    // Interpolated from birth to death by a per-second delta.
    Color4F color;
    Color4F colorDelta{0, 0, 0, 0};
    float size = 0.0f;
    float sizeDelta = 0.0f;
    float rotation = 0.0f;       // degrees, clockwise
    float rotationDelta = 0.0f;
};

}  // namespace stage
