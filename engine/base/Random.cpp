/*
 * The draws here are all built on next, which steps a 64-bit state and scrambles it into 32 bits,
 * so one seed fixes the whole sequence of results for a given order of calls.
 */
#include "engine/base/Random.h"

namespace stage {

// PCG32 (XSH RR): small, fast and the same sequence on every platform.
void Random::seed_(uint64_t value) {
    state_ = 0;
    increment_ = (value << 1u) | 1u;
    next();
    state_ += value ^ 0x853C49E6748FEA9BULL;
    next();
}

uint32_t Random::next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::nextFloat() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

float Random::nextFloatClosed() { return static_cast<float>(next() >> 8) * (1.0f / 16777215.0f); }

float Random::nextSigned() { return nextFloatClosed() * 2.0f - 1.0f; }

uint32_t Random::below(uint32_t bound) {
    if (bound == 0) return 0;
    // Rejection sampling removes the modulo bias.
    uint32_t threshold = (0u - bound) % bound;
    // For a bound of 10 the threshold is 2^32 mod 10 = 6: results 0 to 5 are drawn again, which
    // leaves 4294967290 values, a multiple of 10, so each remainder is equally likely.
    for (;;) {
        uint32_t r = next();
        if (r >= threshold) return r % bound;
    }
}

int Random::between(int low, int high) {
    if (high <= low) return low;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(high) - low + 1);
    return static_cast<int>(static_cast<int64_t>(low) + below(span));
}

Random& Random::shared() {
    static Random source;
    return source;
}

}  // namespace stage
