#include "engine/skeleton/Curve.h"

#include <algorithm>
#include <cmath>

namespace stage {

BezierCurve::BezierCurve(float x1, float y1, float x2, float y2) {
    x1 = std::clamp(x1, 0.0f, 1.0f);
    x2 = std::clamp(x2, 0.0f, 1.0f);
    // B(s) = 3(1−s)²s·p1 + 3(1−s)s²·p2 + s³, expanded.
    ax_ = 1.0f + 3.0f * x1 - 3.0f * x2;
    bx_ = 3.0f * x2 - 6.0f * x1;
    cx_ = 3.0f * x1;
    ay_ = 1.0f + 3.0f * y1 - 3.0f * y2;
    by_ = 3.0f * y2 - 6.0f * y1;
    cy_ = 3.0f * y1;
    // x'(s) = 3a·s² + 2b·s + c is smallest at an end or at its vertex.
    float minSlope = std::min(cx_, 3.0f * ax_ + 2.0f * bx_ + cx_);
    if (ax_ > 0.0f) {
        float vertex = -bx_ / (3.0f * ax_);
        if (vertex > 0.0f && vertex < 1.0f) minSlope = std::min(minSlope, cx_ - bx_ * bx_ / (3.0f * ax_));
    }
    steep_ = minSlope >= 0.5f;
    guesses_[kGuesses] = 1.0f;
    for (int k = 1; k < kGuesses; ++k) {
        float u = static_cast<float>(k) / kGuesses;
        guesses_[k] = solve(u, std::max(u, guesses_[k - 1]), guesses_[k - 1], 1.0f);
    }
}

float BezierCurve::solve(float u, float s, float low, float high) const {
    for (int i = 0; i < 32; ++i) {
        float error = ((ax_ * s + bx_) * s + cx_) * s - u;
        if (std::fabs(error) < 2e-7f) break;
        if (error > 0.0f) high = s;
        else low = s;
        float slope = (3.0f * ax_ * s + 2.0f * bx_) * s + cx_;
        float next = slope > 0.0f ? s - error / slope : -1.0f;
        // A step that would leave the bracket halves it instead.
        s = next > low && next < high ? next : 0.5f * (low + high);
    }
    return s;
}

float BezierCurve::apply(float u) const {
    if (u <= 0.0f) return 0.0f;
    if (u >= 1.0f) return 1.0f;
    float scaled = u * kGuesses;
    int k = std::min(static_cast<int>(scaled), kGuesses - 1);
    float low = guesses_[k], high = guesses_[k + 1];
    float s = low + (high - low) * (scaled - static_cast<float>(k));
    if (steep_) {
        float slope = (3.0f * ax_ * s + 2.0f * bx_) * s + cx_;
        s = std::clamp(s - (((ax_ * s + bx_) * s + cx_) * s - u) / slope, low, high);
    } else {
        s = solve(u, s, low, high);
    }
    return ((ay_ * s + by_) * s + cy_) * s;
}

}  // namespace stage
