// The easing of one key span: linear, held (stepped) or a cubic Bézier through (0,0) and (1,1) with two
// inner control points in the unit square.
#pragma once

#include <cstdint>

namespace stage {

struct Curve {
    enum class Kind : uint8_t { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;

    static Curve linear() { return {}; }
    static Curve stepped() { return {Kind::Stepped, 0.0f, 0.0f, 1.0f, 1.0f}; }
    // The x of the control points is clamped to [0, 1] so that time stays monotone.
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    // The fraction of the value change at a fraction u of the span's time.
    float apply(float u) const;
};

}  // namespace stage
