#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

float bezierAt(float s, float p1, float p2) {
    float inv = 1.0f - s;
    return 3.0f * inv * inv * s * p1 + 3.0f * inv * s * s * p2 + s * s * s;
}

float bezierSlope(float s, float p1, float p2) {
    float inv = 1.0f - s;
    return 3.0f * inv * inv * p1 + 6.0f * inv * s * (p2 - p1) + 3.0f * s * s * (1.0f - p2);
}

}  // namespace

Curve Curve::bezier(float x1, float y1, float x2, float y2) {
    return {Kind::Bezier, std::clamp(x1, 0.0f, 1.0f), y1, std::clamp(x2, 0.0f, 1.0f), y2};
}

float Curve::apply(float u) const {
    switch (kind) {
        case Kind::Linear: return u;
        case Kind::Stepped: return u >= 1.0f ? 1.0f : 0.0f;
        case Kind::Bezier: break;
    }
    if (u <= 0.0f) return 0.0f;
    if (u >= 1.0f) return 1.0f;
    // x(s) is monotone on [0, 1]: Newton steps from s = u, kept inside a shrinking bracket.
    float low = 0.0f, high = 1.0f, s = u;
    for (int i = 0; i < 20; ++i) {
        float error = bezierAt(s, cx1, cx2) - u;
        if (std::fabs(error) < 1e-6f) break;
        if (error > 0.0f) high = s;
        else low = s;
        float slope = bezierSlope(s, cx1, cx2);
        float next = slope > 1e-6f ? s - error / slope : -1.0f;
        s = next > low && next < high ? next : 0.5f * (low + high);
    }
    return bezierAt(s, cy1, cy2);
}

}  // namespace stage
