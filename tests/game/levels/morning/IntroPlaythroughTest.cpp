// Level 3 as a child plays it: its button on the level select, a tap to take the hint away, a tap
// whenever the dialogue waits, up to the level-complete popup; then Replay.
#include <gtest/gtest.h>

#include "IntroFixture.h"
#include "engine/runtime/TransitionScene.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/AllLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class IntroPlaythroughTest : public IntroTest {
protected:
    // Waits for a transition to hand over to the scene it brings in.
    bool settled() {
        return waitFor([&] { return !dynamic_cast<stage::TransitionScene*>(runningScene()) && intro(); }, 3.0f) >= 0.0f;
    }
};

TEST_F(IntroPlaythroughTest, FromTheLevelSelectToTheLevelCompletePopupWithEveryLineInOrder) {
    registerAllLevels();
    boot(LevelScreen::createScene());
    auto* levels = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levels, nullptr);
    // The level select takes touches from 2.1 s on.
    advance(2.2f);
    std::size_t from = audio().calls().size();
    tapOn(levels->getLevelButton(3));
    ASSERT_TRUE(settled());
    EXPECT_EQ(whichLevel, 3);

    advance(1.5f);
    tapAnywhere();
    ASSERT_GT(waitForStep(1, kHintToFirstStep + 1.0f), -1.0f);
    playTo(21);
    ASSERT_GT(waitFor([&] { return findFirst<ExitPopup>() != nullptr; }, 8.0f), -1.0f);
    advance(0.5f);

    // The level button's own two sounds, then the dialogue's.
    std::vector<std::string> expected = {"common pick.mp3", "particle 1.mp3"};
    expected.insert(expected.end(), dialogueSounds().begin(), dialogueSounds().end());
    EXPECT_EQ(effectsFrom(from), expected);
    EXPECT_TRUE(IsWellDonePopup);

    // Replay opens the dialogue afresh, start hint first.
    auto* popup = findFirst<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    IntroView* finished = intro();
    tapOn(popup->getReplayButton());
    ASSERT_GT(waitFor([&] { return intro() && intro() != finished; }, 3.0f), -1.0f);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(intro()->isStartHintShown());
    EXPECT_EQ(intro()->getStep(), 0);
}

}  // namespace
}  // namespace game::test
