// The seedable random source. Every random draw of the engine and the game goes through one, so a
// seeded run repeats exactly.
#pragma once

#include <cstdint>

namespace stage {

class Random {
public:
    explicit Random(uint64_t seed = 0x5EED5EEDu) { seed_(seed); }

    // The source the game and the engine share; the program and the harness seed it.
    static Random& shared();

    void seed(uint64_t value) { seed_(value); }
    uint32_t next();                      // uniform over all 32-bit values
    float nextFloat();                    // [0, 1)
    float nextFloatClosed();              // [0, 1]
    float nextSigned();                   // [-1, 1], the particle variance draw
    // Uniform integer in [0, bound); 0 when bound is 0.
    uint32_t below(uint32_t bound);
    // Uniform integer in [low, high] (inclusive); low when high < low.
    int between(int low, int high);

private:
    void seed_(uint64_t value);
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace stage
