// Level 3 as a child plays it: its button on the level select, a tap to take the hint away, a tap
// whenever the dialogue waits, up to the level-complete popup; then Replay.
#include <gtest/gtest.h>

#include "IntroFixture.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/morning/MorningLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class IntroPlaythroughTest : public IntroTest {
protected:
    // Waits for a transition to hand over to the scene it brings in.
    bool settled() { return waitForScene<IntroView>(3.0f) != nullptr; }
};

TEST_F(IntroPlaythroughTest, FromTheLevelSelectToTheLevelCompletePopupWithEveryLineInOrder) {
    boot(LevelScreen::createScene());
    auto* levels = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levels, nullptr);
    // The level select takes touches from 2.1 s on.
    advance(2.2f);
    std::size_t from = timeline().size();
    tapOn(levels->getLevelButton(morning::kIntroLevel));
    ASSERT_TRUE(settled());
    EXPECT_EQ(whichLevel, morning::kIntroLevel);

    advance(1.5f);
    tapAnywhere();
    ASSERT_GT(waitForStep(1, kHintToFirstStep + 1.0f), -1.0f);
    playTo(21);
    ASSERT_GT(waitFor([&] { return findFirst<ExitPopup>() != nullptr; }, 8.0f), -1.0f);
    advance(0.5f);

    // The level button's own two sounds, then the dialogue's.
    std::vector<std::string> expected = {"common pick.mp3", "particle 1.mp3"};
    expected.insert(expected.end(), dialogueSounds().begin(), dialogueSounds().end());
    EXPECT_EQ(filesPlayed(from), expected);
    EXPECT_TRUE(IsWellDonePopup);

    // Replay opens the dialogue afresh, start hint first.
    auto* popup = findFirst<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    IntroView* finished = intro();
    tapOn(popup->getReplayButton());
    ASSERT_GT(waitFor([&] { return intro() && intro() != finished; }, 3.0f), -1.0f);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(startHintShown());
    EXPECT_EQ(intro()->getStep(), 0);
}

}  // namespace
}  // namespace game::test
