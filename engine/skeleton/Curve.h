// How a key span eases: linear, held (stepped) or along a cubic Bézier through (0,0) and (1,1) with two
// inner control points in the unit square. Bézier spans live in a pool of their key frames.
#pragma once

#include <algorithm>
#include <cstdint>

namespace stage {

struct Curve {
    enum class Kind : uint8_t { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    uint32_t bezier = 0;  // index into the key frames' Bézier pool
};

class BezierCurve {
public:
    // The x of the control points is clamped to [0, 1] so that time stays monotone.
    BezierCurve(float cx1, float cy1, float cx2, float cy2);

    // The fraction of the value change at a fraction u of the span's time: exactly 0 at 0 and 1 at 1.
    // (Inline: posing runs it for every eased timeline each frame.)
    float apply(float u) const {
        if (u <= 0.0f) return 0.0f;
        if (u >= 1.0f) return 1.0f;
        if (method_ != Method::Sampled) return solved(u);
        // Cubic Hermite between the samples around u, from their values and slopes.
        const float scaled = u * kSegments;
        const int k = std::min(static_cast<int>(scaled), kSegments - 1);
        const float t = scaled - static_cast<float>(k);
        const float* knot = table_ + 2 * k;
        const float y0 = knot[0], m0 = knot[1], y1 = knot[2], m1 = knot[3];
        const float rise = y1 - y0;
        return y0 + t * (m0 + t * ((3.0f * rise - 2.0f * m0 - m1) + t * (m0 + m1 - 2.0f * rise)));
    }

    // The control points, recovered from the polynomial.
    float cx1() const { return cx_ / 3.0f; }
    float cy1() const { return cy_ / 3.0f; }
    float cx2() const { return (bx_ + 2.0f * cx_) / 3.0f; }
    float cy2() const { return (by_ + 2.0f * cy_) / 3.0f; }

private:
    static constexpr int kSegments = 32;

    enum class Method : uint8_t {
        Sampled,   // the table holds samples: most eases
        OneStep,   // x(s) never gets flat: one Newton step from the guesses lands within 2e-5
        Iterated,  // flat starts and ends: the solve iterates from the guesses
    };

    float x(float s) const { return ((ax_ * s + bx_) * s + cx_) * s; }
    float y(float s) const { return ((ay_ * s + by_) * s + cy_) * s; }
    float slopeX(float s) const { return (3.0f * ax_ * s + 2.0f * bx_) * s + cx_; }
    float slopeY(float s) const { return (3.0f * ay_ * s + 2.0f * by_) * s + cy_; }
    // The s with x(s) = u, by Newton steps kept inside [low, high] (which must hold it).
    float solve(float u, float s, float low, float high) const;
    // The value at u solved from the guesses (when not sampled).
    float solved(float u) const;
    // Fills the table with samples at the guesses `s`; false where they would stray from the curve.
    bool sample(const float* s);

    Method method_ = Method::Iterated;
    // Sampled: at u = k / kSegments the value and its rise per segment (dy/du / kSegments), pairwise.
    // Otherwise the first kSegments + 1 hold the curve parameter s at those u, as guesses.
    float table_[2 * (kSegments + 1)] = {};
    // x(s) and y(s) as polynomials a·s³ + b·s² + c·s.
    float ax_ = 0.0f, bx_ = 0.0f, cx_ = 0.0f, ay_ = 0.0f, by_ = 0.0f, cy_ = 0.0f;
};

}  // namespace stage
