#include <gtest/gtest.h>

#include <cmath>

#include "engine/skeleton/Curve.h"

using namespace stage;

namespace {

// The value at time fraction u by plain bisection on the Bézier's x, in double precision.
double reference(double u, double x1, double y1, double x2, double y2) {
    auto bezier = [](double s, double p1, double p2) { return 3 * (1 - s) * (1 - s) * s * p1 + 3 * (1 - s) * s * s * p2 + s * s * s; };
    double low = 0, high = 1;
    for (int i = 0; i < 60; ++i) (bezier(0.5 * (low + high), x1, x2) > u ? high : low) = 0.5 * (low + high);
    return bezier(0.5 * (low + high), y1, y2);
}

}  // namespace

// Most eases are read from samples (values and slopes every 1/32); where samples would stray, they are
// solved from a guess table, in one step where x never flattens and iterating where it does (flat
// starts and ends, overshooting handles). Every way must stay on the curve.
TEST(BezierCurve, FollowsTheCurveEverywhere) {
    const float curves[][4] = {
        {0.25f, 0.0f, 0.75f, 1.0f}, {1 / 6.f, -1.0f, 5 / 6.f, 2.0f}, {0.9f, 0.0f, 0.83f, 1.0f}, {0.17f, 1.0f, 0.17f, 1.0f},
        {0.0f, 0.0f, 0.0f, 1.0f},   {1.0f, 0.0f, 0.0f, 1.0f},        {0.0f, 1.0f, 1.0f, 0.0f}, {-0.5f, 0.0f, 1.5f, 1.0f},
        {0.42f, 0.0f, 0.58f, 1.0f}, {0.3f, 0.1f, 0.7f, 0.9f},
    };
    for (const auto& c : curves) {
        SCOPED_TRACE(testing::Message() << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3]);
        BezierCurve curve(c[0], c[1], c[2], c[3]);
        double x1 = std::fmin(std::fmax(c[0], 0.0f), 1.0f), x2 = std::fmin(std::fmax(c[2], 0.0f), 1.0f);
        EXPECT_NEAR(curve.cx1(), x1, 1e-6);
        EXPECT_NEAR(curve.cy2(), c[3], 1e-6);
        float worst = 0.0f;
        for (int i = 0; i <= 1000; ++i) {
            float u = static_cast<float>(i) / 1000.0f;
            worst = std::fmax(worst, static_cast<float>(std::fabs(curve.apply(u) - reference(u, x1, c[1], x2, c[3]))));
        }
        EXPECT_LT(worst, 5e-5f);
        EXPECT_EQ(curve.apply(0.0f), 0.0f);
        EXPECT_EQ(curve.apply(1.0f), 1.0f);
    }
}
