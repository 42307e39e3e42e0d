// A level registered as a fake and played through as a player would: from the level select into
// the level, a pause and No, the level-complete popup, Replay, a second finish, and out by Level.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

TEST_F(LevelSceneTest, ARegisteredLevelPlaysThroughPauseEndAndReplay) {
    LevelRegistry::instance().addLevel(3, &TestLevel::createScene);
    boot(LevelScreen::createScene());
    LevelScreen::Navigation(3);
    advance(1.5f);
    stage::RefPtr<TestLevel> first = level();
    ASSERT_NE(first.get(), nullptr);

    ExitPopUp1* pausePopup = pause();
    ASSERT_NE(pausePopup, nullptr);
    tapOn(pausePopup->getNoButton());
    advance(0.5f);
    EXPECT_EQ(first->getChildByTag(kModalTag), nullptr);

    first->showLevelComplete();
    ASSERT_EQ(popups<ExitPopup>().size(), 1u);
    EXPECT_EQ(HowManyLevelPlayed, 1);
    tapOn(popups<ExitPopup>().front()->getReplayButton());
    advance(2.0f);
    TestLevel* second = level();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.get());

    // A replayed level that is finished counts again.
    second->showLevelComplete();
    EXPECT_EQ(HowManyLevelPlayed, 2);
    tapOn(popups<ExitPopup>().front()->getLevelButton());
    advance(1.0f);
    ASSERT_NE(runningLayer(), nullptr);
    EXPECT_NE(dynamic_cast<LevelScreen*>(runningLayer()), nullptr);
}

}  // namespace
}  // namespace game::test
