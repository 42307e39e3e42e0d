// How a key span eases: linear, held (stepped) or along a cubic Bézier through (0,0) and (1,1) with two
// inner control points in the unit square. Bézier spans live in a pool of their key frames.
#pragma once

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

    // The fraction of the value change at a fraction u of the span's time.
    float apply(float u) const;

    // The control points, recovered from the polynomial.
    float cx1() const { return cx_ / 3.0f; }
    float cy1() const { return cy_ / 3.0f; }
    float cx2() const { return (bx_ + 2.0f * cx_) / 3.0f; }
    float cy2() const { return (by_ + 2.0f * cy_) / 3.0f; }

private:
    static constexpr int kGuesses = 32;

    // The s with x(s) = u, by Newton steps kept inside [low, high] (which must hold it).
    float solve(float u, float s, float low, float high) const;

    // x(s) and y(s) as polynomials a·s³ + b·s² + c·s.
    float ax_ = 0.0f, bx_ = 0.0f, cx_ = 0.0f, ay_ = 0.0f, by_ = 0.0f, cy_ = 0.0f;
    // The curve parameter s at u = k / kGuesses.
    float guesses_[kGuesses + 1] = {};
    // Where x(s) never gets flat, one Newton step from the guess table lands within 2e-5 of the answer
    // (posing runs this for every eased timeline each frame); elsewhere the solve iterates.
    bool steep_ = false;
};

}  // namespace stage
