// Where the painting's stamps fall along one move of the finger, and where each tool holds its stamp.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/levels/makeover/SpaScript.h"
#include "game/levels/makeover/SpaStroke.h"

namespace game::test {
namespace {

using namespace spa;

TEST(SpaStroke, AboutOneStampPerUnitFromThePreviousPointToTheNewOne) {
    const struct {
        stage::Vec2 previous, now;
        std::size_t stamps;
    } cases[] = {
        {{10, 10}, {10, 10}, 0},      // a touch that has not moved (the pick's own move)
        {{10, 10}, {11, 10}, 0},      // one unit is not more than one
        {{10, 10}, {13, 14}, 6},      // 5 units: 5, 4, …, 0
        {{0, 0}, {100.5f, 0}, 101},   // cut to whole units
        {{300, 200}, {100, 200}, 201},
    };
    for (const auto& c : cases) {
        std::vector<stage::Vec2> points = strokePoints(c.previous, c.now);
        ASSERT_EQ(points.size(), c.stamps) << c.now.x;
        if (points.empty()) continue;
        // The last stamp is under the finger; the first stands about a unit or less from where it was.
        EXPECT_FLOAT_EQ(points.back().x, c.now.x);
        EXPECT_FLOAT_EQ(points.back().y, c.now.y);
        stage::Vec2 gap = points.front() - c.previous;
        EXPECT_LT(std::hypot(gap.x, gap.y), 1.0f);
        for (std::size_t i = 1; i < points.size(); ++i) {
            stage::Vec2 step = points[i] - points[i - 1];
            EXPECT_NEAR(std::hypot(step.x, step.y), 1.0f, 1e-3f);
        }
    }
}

TEST(SpaStroke, EachToolHoldsItsStampWhereItWorks) {
    const stage::Size remover{90, 180};
    const struct {
        int tool;
        stage::Vec2 position;
        float rotation;
    } cases[] = {
        {kCreamTool, {200, 300}, 0.0f},           // under the hand
        {kDarkCircleTool, {164, 460}, 0.0f},      // at the remover's tip: w / 2.5 left, h - 20 up
        {kBrushTool, {210, 480}, 25.0f},          // at the tilted bristles
        {kNoTool, {210, 480}, 25.0f},
    };
    for (const auto& c : cases) {
        StampPlace place = stampPlace(c.tool, {200, 300}, remover);
        EXPECT_FLOAT_EQ(place.position.x, c.position.x) << c.tool;
        EXPECT_FLOAT_EQ(place.position.y, c.position.y) << c.tool;
        EXPECT_FLOAT_EQ(place.rotation, c.rotation) << c.tool;
    }
}

}  // namespace
}  // namespace game::test
