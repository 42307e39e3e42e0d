// A design place is fitted to the window the director reports, and only its design value is: the
// terms the Parts add to it (I5_Width, the tall layout's, a sum's second term) are added as they are.
#include <gtest/gtest.h>

#include "engine/runtime/Director.h"
#include "game/core/GameState.h"
#include "game/kit/DesignPlace.h"
#include "harness/Harness.h"

namespace game::test {
namespace {

class DesignPlaceTest : public stage::test::Harness {
protected:
    void TearDown() override {
        stage::Director::getInstance()->setDesignResolutionSize(kDesignWidth, kDesignHeight);
        restoreLoadValues();
        Harness::TearDown();
    }
};

TEST_F(DesignPlaceTest, FitsTheDesignValueAndAddsTheTermsAsTheyAre) {
    isIphone5 = true;
    I5_Width = 130;
    const struct {
        stage::Size window;
        DesignPlace place;
        stage::Vec2 expected;
    } cases[] = {
        {{768, 1024}, {100.0f, 200.0f}, {100.0f, 200.0f}},
        {{1536, 2048}, {100.0f, 200.0f}, {200.0f, 400.0f}},
        {{1536, 2048}, {.x = 60.0f, .y = 960.0f, .yI5 = 1.0f}, {120.0f, 2050.0f}},
        {{1536, 2048}, {.x = 230.0f, .y = 960.0f, .xI5 = -1.0f, .tallY = 132.0f}, {330.0f, 2052.0f}},
        {{1536, 2048}, {.x = 385.0f, .y = 350.22f, .addX = 50.05f}, {820.05f, 700.44f}},
        {{1536, 2048}, {.x = 240.24f, .y = 658.24f, .addY = 70.0f}, {480.48f, 1386.48f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " (" << c.place.x << ", "
                                        << c.place.y << ")");
        stage::Director::getInstance()->setDesignResolutionSize(c.window.width, c.window.height);
        stage::Vec2 point = fitted(c.place);
        EXPECT_NEAR(point.x, c.expected.x, 0.01f);
        EXPECT_NEAR(point.y, c.expected.y, 0.01f);
    }
    isIphone5 = false;
    EXPECT_NEAR(fitted({.x = 230.0f, .y = 960.0f, .tallY = 132.0f}).y, 1920.0f, 0.01f) << "the tall term needs the tall layout";
}

}  // namespace
}  // namespace game::test
