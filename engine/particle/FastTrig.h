// Sine and cosine together, several times faster than the C library's and accurate to about 3e-7:
// plenty for where sprites point and where particles circle, recomputed for every particle each frame.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace stage {

struct SineCosine {
    float sine = 0.0f;
    float cosine = 1.0f;
};

constexpr float kRadiansPerDegree = 0.0174532925f;

inline SineCosine fastSineCosine(float radians) {
    // Beyond this the quadrant count would lose precision (and could overflow an int).
    if (!(std::fabs(radians) < 1.0e5f)) return {std::sin(radians), std::cos(radians)};
    constexpr float twoOverPi = 0.636619772f;
    // π/2 split in two parts, so the reduction stays exact for large angles.
    constexpr float halfPiHigh = 1.5703125f;
    constexpr float halfPiLow = 4.83826794897e-4f;
    const float scaled = radians * twoOverPi;
    const int quadrant = static_cast<int>(scaled + std::copysign(0.5f, scaled));  // nearest, without a libm call
    const auto quadrantCount = static_cast<float>(quadrant);
    const float r = (radians - quadrantCount * halfPiHigh) - quadrantCount * halfPiLow;  // in [−π/4, π/4]
    const float r2 = r * r;
    const float s = r * (1.0f + r2 * (-1.0f / 6.0f + r2 * (1.0f / 120.0f + r2 * (-1.0f / 5040.0f))));
    const float c = 1.0f + r2 * (-0.5f + r2 * (1.0f / 24.0f + r2 * (-1.0f / 720.0f + r2 * (1.0f / 40320.0f))));
    // Quadrants 0..3 give (s, c), (c, −s), (−s, −c), (−c, s): a swap and two sign flips, done on the
    // bits, because the quadrant is random from one particle to the next and a jump would mispredict.
    const auto bits = static_cast<uint32_t>(quadrant);
    const uint32_t swapMask = 0u - (bits & 1u);
    const uint32_t sBits = std::bit_cast<uint32_t>(s);
    const uint32_t cBits = std::bit_cast<uint32_t>(c);
    const uint32_t sineBits = (cBits & swapMask) | (sBits & ~swapMask);
    const uint32_t cosineBits = (sBits & swapMask) | (cBits & ~swapMask);
    const uint32_t sineSign = (bits & 2u) << 30;
    const uint32_t cosineSign = ((bits + 1u) & 2u) << 30;
    return {std::bit_cast<float>(sineBits ^ sineSign), std::bit_cast<float>(cosineBits ^ cosineSign)};
}

}  // namespace stage
