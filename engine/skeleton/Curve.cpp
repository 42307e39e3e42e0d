#include "engine/skeleton/Curve.h"

#include <cmath>

namespace stage {

namespace {

// How far the samples may stray from the solved curve (checked mid-segment, where they stray most):
// as close as the solve itself.
constexpr float kSampleTolerance = 2e-5f;

}  // namespace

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
    float guesses[kSegments + 1] = {};
    guesses[kSegments] = 1.0f;
    for (int k = 1; k < kSegments; ++k) {
        float u = static_cast<float>(k) / kSegments;
        guesses[k] = solve(u, std::max(u, guesses[k - 1]), guesses[k - 1], 1.0f);
    }
    // Where x(s) gets flat, y climbs too steeply in u for samples.
    const bool steep = minSlope >= 0.5f;
    if (steep && sample(guesses)) {
        method_ = Method::Sampled;
        return;
    }
    method_ = steep ? Method::OneStep : Method::Iterated;
    std::copy(guesses, guesses + kSegments + 1, table_);
}

bool BezierCurve::sample(const float* s) {
    float perSegment[kSegments + 1] = {};  // du/ds / kSegments at each sample
    for (int k = 0; k <= kSegments; ++k) {
        perSegment[k] = 1.0f / (slopeX(s[k]) * kSegments);
        table_[2 * k] = y(s[k]);
        table_[2 * k + 1] = slopeY(s[k]) * perSegment[k];
    }
    table_[0] = 0.0f;
    table_[2 * kSegments] = 1.0f;
    method_ = Method::Sampled;
    for (int k = 0; k < kSegments; ++k) {
        float u = (static_cast<float>(k) + 0.5f) / kSegments;
        // From the Hermite midpoint of s the solve takes a step or two.
        float guess = std::clamp(0.5f * (s[k] + s[k + 1]) + 0.125f * (perSegment[k] - perSegment[k + 1]), s[k], s[k + 1]);
        float exact = y(solve(u, guess, s[k], s[k + 1]));
        if (!(std::fabs(apply(u) - exact) <= kSampleTolerance)) return false;
    }
    return true;
}

float BezierCurve::solve(float u, float s, float low, float high) const {
    for (int i = 0; i < 32; ++i) {
        float error = x(s) - u;
        if (std::fabs(error) < 2e-7f) break;
        if (error > 0.0f) high = s;
        else low = s;
        float slope = slopeX(s);
        float next = slope > 0.0f ? s - error / slope : -1.0f;
        // A step that would leave the bracket halves it instead.
        s = next > low && next < high ? next : 0.5f * (low + high);
    }
    return s;
}

float BezierCurve::solved(float u) const {
    float scaled = u * kSegments;
    int k = std::min(static_cast<int>(scaled), kSegments - 1);
    float low = table_[k], high = table_[k + 1];
    float s = low + (high - low) * (scaled - static_cast<float>(k));
    if (method_ == Method::OneStep)
        s = std::clamp(s - (x(s) - u) / slopeX(s), low, high);
    else
        s = solve(u, s, low, high);
    return y(s);
}

}  // namespace stage
