/*
 * Computes the easing values, each curve passing its formula through exactEnds() so that 0 and 1
 * come back unrounded. The in and out forms of sine, back and bounce mirror each other, in(t) = 1
 * - out(1 - t); the in-out forms join two half-size parts at t = 0.5.
 */
#include "engine/action/EaseCurves.h"

#include <cmath>

#include "engine/base/Math.h"

namespace stage::ease {

namespace {
constexpr float kBack = 1.70158f;          // about a 10 % overshoot
constexpr float kBackInOut = kBack * 1.525f;

// The formulas below round a little at the ends; the ends are part of the contract.
template <class Curve>
float exactEnds(float t, Curve curve) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return curve(t);
}

// Four parabolas of equal steepness. As k is 2.75 squared, the first reaches 1 at t = 1/2.75, and
// the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1 where they meet.
float bounceOutRaw(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
}  // namespace

float sineIn(float t) {
    return exactEnds(t, [](float x) { return 1.0f - std::cos(x * kPi * 0.5f); });
}

float sineOut(float t) {
    return exactEnds(t, [](float x) { return std::sin(x * kPi * 0.5f); });
}

float sineInOut(float t) {
    return exactEnds(t, [](float x) { return -0.5f * (std::cos(kPi * x) - 1.0f); });
}

// Negative until t is about 0.63: t = 0.2 gives about -0.046, so the wrapped action must cope with
// values below 0.
float backIn(float t) {
    return exactEnds(t, [](float x) { return x * x * ((kBack + 1.0f) * x - kBack); });
}

float backOut(float t) {
    return exactEnds(t, [](float x) {
        x -= 1.0f;
        return x * x * ((kBack + 1.0f) * x + kBack) + 1.0f;
    });
}

float backInOut(float t) {
    return exactEnds(t, [](float x) {
        // Doubling puts the first half in [0, 1); the second is then shifted to [-1, 0]. Both
        // parts give 0.5 where they join.
        x *= 2.0f;
        if (x < 1.0f) return x * x * ((kBackInOut + 1.0f) * x - kBackInOut) * 0.5f;
        x -= 2.0f;
        return x * x * ((kBackInOut + 1.0f) * x + kBackInOut) * 0.5f + 1.0f;
    });
}

float bounceIn(float t) {
    return exactEnds(t, [](float x) { return 1.0f - bounceOutRaw(1.0f - x); });
}

float bounceOut(float t) { return exactEnds(t, bounceOutRaw); }

float bounceInOut(float t) {
    return exactEnds(t, [](float x) {
        if (x < 0.5f) return (1.0f - bounceOutRaw(1.0f - 2.0f * x)) * 0.5f;
        return bounceOutRaw(2.0f * x - 1.0f) * 0.5f + 0.5f;
    });
}

float in(float t, float rate) {
    return exactEnds(t, [rate](float x) { return std::pow(x, rate); });
}

// The inverse of in(): with rate 2 it turns 0.25 into 0.5, and in() turns 0.5 into 0.25. The rate
// is a divisor here and must not be 0.
float out(float t, float rate) {
    return exactEnds(t, [rate](float x) { return std::pow(x, 1.0f / rate); });
}

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
    return exactEnds(t, [rate](float x) {
        x *= 2.0f;
        if (x < 1.0f) return 0.5f * std::pow(x, rate);
        return 1.0f - 0.5f * std::pow(2.0f - x, rate);
    });
}

}  // namespace stage::ease
