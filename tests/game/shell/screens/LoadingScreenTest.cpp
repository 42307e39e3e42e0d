/*
 * Checks the timed loading screen and the screens that only the registry reaches by name. The
 * loading screen moves on by itself, so the tests step the clock around its deadline and send taps
 * and back presses to show that input does not alter it. Its host calls are compared as one exact
 * list, and the more-games screen joins in where both share the same back key behaviour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

    // The taps fall in the middle of the wait, to show that they neither shorten nor cancel it.
    // The bar is full by 1.5 s, yet at 1.75 s the loading screen still runs; at 1.85 s the level
    // select has replaced it.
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
    // The change is a direct one: no fade is running right after it.
    EXPECT_FALSE(inTransition());
}

TEST_F(LoadingScreenTest, HidesTheHostsButtonTwiceAndTakesTouchesThatChangeNothing) {
    LoadingScreen* loading = bootScreen<LoadingScreen>(LoadingScreen::createScene());
    ASSERT_NE(loading, nullptr);
    // Compares the complete list, so an extra call, a missing one or a different order at start-up
    // fails the test.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"HostActivity.mainScreenFalse()", "HostActivity.hideMore()",
                                                     "HostActivity.hideMore()"}));
    tapAt(loading, {300.0f, 400.0f});
    EXPECT_NEAR(loading->getTouchPoint().x, 300.0f, 1e-3f);
    EXPECT_NEAR(loading->getTouchPoint().y, 400.0f, 1e-3f);
    EXPECT_EQ(runningAs<LoadingScreen>(), loading);
}

// Each screen's back key does nothing, and its listener comes on one second in.
TEST_F(LoadingScreenTest, TheBackKeyListenersComeOnASecondIn) {
    // Plain function pointers are enough because the lambdas capture nothing. Each row must pair a
    // scene with the getter of the same class, since the getter casts the layer without checking
    // it.
    struct Case {
        const char* name;
        stage::Scene* (*make)();
        stage::EventListenerKeyboard* (*listener)(stage::Layer*);
    };
    const Case cases[] = {
        {"loading", [] { return LoadingScreen::createScene(); },
         [](stage::Layer* layer) { return static_cast<LoadingScreen*>(layer)->getKeyListener(); }},
        {"more games", [] { return MoreGamesScreen::createScene(); },
         [](stage::Layer* layer) { return static_cast<MoreGamesScreen*>(layer)->getKeyListener(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Layer* screen = bootScreen<stage::Layer>(c.make());
        ASSERT_NE(screen, nullptr);
        expectOnOneSecondIn(c.listener(screen));
        // Pressed once the listener is known to be on, so that staying on the screen shows a key
        // that does nothing and not one that went unheard.
        back();
        step();
        EXPECT_EQ(runningLayer(), screen);
    }
}

TEST_F(LoadingScreenTest, TestersReachTheScreensNoButtonLeadsTo) {
    // Fills the registry with the names that makeScene() looks up below.
    registerShellScenes(LevelRegistry::instance());
    EXPECT_NE(bootScreen<LoadingScreen>(LevelRegistry::instance().makeScene("LoadingScreen")), nullptr);
    EXPECT_NE(bootScreen<MoreGamesScreen>(LevelRegistry::instance().makeScene("MoreGamesScreen")), nullptr);
}

}  // namespace
}  // namespace game
