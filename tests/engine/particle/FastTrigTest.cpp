/*
 * Compares fastSineCosine with the standard library over a dense sweep, then with huge values and
 * NaN, where its fast range does not apply.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/particle/FastTrig.h"

using namespace stage;

TEST(FastTrig, MatchesTheLibraryInEveryQuadrantAndFallsBackBeyondItsRange) {
    double worst = 0.0;
    // Covers about 800 turns each way, in steps small enough to land many times in each quadrant.
    for (double x = -5000.0; x <= 5000.0; x += 0.037) {
        const auto radians = static_cast<float>(x);
        const SineCosine turn = fastSineCosine(radians);
        // The reference uses the already rounded float, so only the function's own error is
        // measured.
        worst = std::max({worst, std::fabs(turn.sine - std::sin(static_cast<double>(radians))),
                          std::fabs(turn.cosine - std::cos(static_cast<double>(radians)))});
    }
    EXPECT_LT(worst, 1e-6);

    for (float huge : {1e6f, -3e30f}) {
        // Exact equality, because past its range the function must return the library's own
        // result.
        EXPECT_EQ(fastSineCosine(huge).sine, std::sin(huge));
        EXPECT_EQ(fastSineCosine(huge).cosine, std::cos(huge));
    }
    EXPECT_TRUE(std::isnan(fastSineCosine(std::numeric_limits<float>::quiet_NaN()).sine));
}
