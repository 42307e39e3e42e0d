// What a particle file describes: the emitter's settings, read from the particle-designer key set.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

namespace stage {

struct PlistValue;

// A setting that varies per particle: each one gets base + variance·r, r uniform in [−1, 1].
struct Varied {
    float base = 0.0f;
    float variance = 0.0f;
};

enum class EmitterMode { Gravity, Radial };

struct EmitterConfig {
    static constexpr float kEndless = -1.0f;      // duration: emit for ever
    static constexpr float kSameAsStart = -1.0f;  // finish size: keep the start size
    static constexpr int kMostParticles = 10000;

    std::string configName;
    EmitterMode mode = EmitterMode::Gravity;
    int maxParticles = 0;
    float duration = kEndless;   // seconds of emission; negative means endless
    float emissionRate = 0.0f;   // particles per second
    Varied lifespan;             // seconds
    Varied angle;                // degrees, 0 = +x, counter-clockwise
    Vec2 sourcePosition;         // where the designer placed the emitter; the node starts there
    Vec2 sourcePositionVariance; // ± spawn offsets (gravity mode)

    // Gravity mode.
    Varied speed;
    Vec2 gravity;
    Varied radialAcceleration;
    Varied tangentialAcceleration;

    // Radial mode: the particle circles its birth origin, from start to end radius.
    Varied startRadius;
    Varied endRadius;
    Varied rotatePerSecond;      // degrees per second, counter-clockwise

    Color4F startColor;
    Color4F startColorVariance{0, 0, 0, 0};
    Color4F finishColor;
    Color4F finishColorVariance{0, 0, 0, 0};
    Varied startSize;            // points (the sprite's width)
    Varied finishSize;           // base kSameAsStart keeps each particle's start size
    Varied rotationStart;        // degrees, clockwise like a node
    Varied rotationEnd;

    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;  // as the file says
    // −1 when the designer's y axis points the other way: gravity-mode motion is mirrored vertically.
    int yCoordFlipped = 1;

    std::string textureFileName;
    std::string textureImageData;  // base64 of a (usually gzip'd) picture file

    // Reads the top dict of a particle file; `sourceName` names it in the log. Unknown keys are
    // ignored, absent ones keep the defaults above, values that are not numbers are logged and keep
    // them too. Never fails: a config with no particles is the answer to a useless file.
    static EmitterConfig fromPlist(const PlistValue& dict, std::string_view sourceName);
};

}  // namespace stage
