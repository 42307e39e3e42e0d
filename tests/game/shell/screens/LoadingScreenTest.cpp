#include <gtest/gtest.h>

#include "engine/scene/ProgressTimer.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/LevelScreenScenes.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MoreGamesScreen.h"
#include "game/shell/screens/ScreensFixture.h"

namespace game {
namespace {

class LoadingScreenTest : public test::ScreensTest {};

TEST_F(LoadingScreenTest, TheLevelSelectFollowsAfterOnePointEightSecondsWhateverThePlayerDoes) {
    LoadingScreen* loading = bootScreen<LoadingScreen>(LoadingScreen::createScene());
    ASSERT_NE(loading, nullptr);
    EXPECT_FLOAT_EQ(loading->getScaleY(), 0.8f);  // the tall-screen layout
    EXPECT_FLOAT_EQ(loading->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), 0.0f);
    EXPECT_EQ(loading->getProgressBar()->getOpacity(), 100);

    advance(1.0f);
    EXPECT_EQ(loading->getProgressBar()->getOpacity(), 255);
    tap(384.0f, 512.0f);
    back();
    advance(0.5f);
    EXPECT_FLOAT_EQ(loading->getProgressBar()->getPercentage(), 100.0f);
    advance(0.25f);
    EXPECT_EQ(runningAs<LoadingScreen>(), loading);
    advance(0.1f);
    EXPECT_NE(runningAs<LevelScreen>(), nullptr);
    EXPECT_FALSE(inTransition());
}

TEST_F(LoadingScreenTest, TestersReachTheScreensNoButtonLeadsTo) {
    registerShellScenes(LevelRegistry::instance());
    EXPECT_NE(bootScreen<LoadingScreen>(LevelRegistry::instance().makeScene("LoadingScreen")), nullptr);
    EXPECT_NE(bootScreen<MoreGamesScreen>(LevelRegistry::instance().makeScene("MoreGamesScreen")), nullptr);
}

}  // namespace
}  // namespace game
