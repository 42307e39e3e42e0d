/*
 * Checks the scale factors worked out from a window's size and the device globals set from it.
 * Both depend on whether the window is portrait or landscape, and the second test restores the
 * globals around each case because they are shared.
 */
#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"

namespace game {
namespace {

struct FitCase {
    stage::Size window;
    float kx;
    float ky;
};

// Portrait divides by 768 × 1024: 1080 / 768 is 1.40625 and 1920 / 1024 is 1.875, so the average
// is 1.640625. Landscape divides by 1024 × 768, so 2048 × 768 gives 2 and 1.
TEST(ScreenFitTest, FactorsFollowTheWindowsOrientation) {
    const FitCase cases[] = {
        {{768, 1024}, 1.0f, 1.0f},       // the design frame itself
        {{1536, 2048}, 2.0f, 2.0f},      // portrait, twice the frame
        {{1080, 1920}, 1.40625f, 1.875f},
        {{1024, 768}, 1.0f, 1.0f},       // landscape divides by the turned frame
        {{2048, 768}, 2.0f, 1.0f},
        {{1000, 1000}, 1000.0f / 1024.0f, 1000.0f / 1024.0f},  // square: width as landscape, height as portrait
    };
    for (const FitCase& c : cases) {
        ScreenFit fit = ScreenFit::forWindow(c.window);
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        EXPECT_FLOAT_EQ(fit.kx, c.kx);
        EXPECT_FLOAT_EQ(fit.ky, c.ky);
        EXPECT_FLOAT_EQ(fit.avg, (c.kx + c.ky) / 2.0f);
    }
}

struct DeviceCase {
    stage::Size window;
    bool isIphone6;
    stage::Size screenSize;
};

TEST(ScreenFitTest, EveryWindowEndsOnTheTallLayout) {
    const DeviceCase cases[] = {
        {{640, 1136}, false, {320, 480}},
        {{1136, 640}, false, {480, 320}},
        {{750, 1334}, true, {320, 480}},
        {{2208, 1242}, true, {480, 320}},
        {{1080, 1920}, false, {768, 1024}},
        {{768, 1024}, false, {768, 1024}},
        {{1024, 768}, false, {1024, 768}},
    };
    for (const DeviceCase& c : cases) {
        // Without this, a flag set by one window, such as isIphone6, could carry over into the
        // next case.
        restoreLoadValues();
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
        setDeviceClassGlobals(c.window);
        EXPECT_TRUE(isIphone5);
        EXPECT_EQ(I5_Width, 130);  // never the phone-specific 44
        EXPECT_FLOAT_EQ(BtnScaleY, 0.8f);
        EXPECT_EQ(isIphone6, c.isIphone6);
        EXPECT_EQ(My_ScreenSize, c.screenSize);
        EXPECT_EQ(GlobalSizeX, c.window.width);
        EXPECT_EQ(GlobalSizeY, c.window.height);
    }
    // Leaves the globals at their load values for tests that run later.
    restoreLoadValues();
}

}  // namespace
}  // namespace game
