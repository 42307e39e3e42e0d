// Level 6 as a child plays it: the level select's second page and its button, a tap to take the hint
// away, the narration listened to, Next, the level-complete popup; then Replay.
#include <gtest/gtest.h>

#include "TeasingFixture.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/conflict/ConflictLevels.h"

namespace game::test {
namespace {

TEST_F(TeasingFixture, FromTheLevelSelectToTheLevelCompletePopupAndAgain) {
    std::size_t sceneStart = startFromLevelSelect<Teasing_view>(conflict::kTeasingLevel);
    EXPECT_EQ(whichLevel, conflict::kTeasingLevel);

    advance(0.5f);
    tapAnywhere();
    ASSERT_GT(waitFor([&] { return narration() == nullptr; }, 15.0f), -1.0f);
    tapNext();
    ASSERT_NE(waitForNode<ExitPopup>(7.0f), nullptr);
    advance(1.0f);

    EXPECT_EQ(filesPlayed(sceneStart), teasingSounds());
    EXPECT_EQ(layerChild<ExitPopup>()->getLocalZOrder(), kModalZ);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    Teasing_view* finished = level<Teasing_view>();
    tapBox(layerChild<ExitPopup>()->getReplayButton());
    ASSERT_GE(waitFor([&] { return level<Teasing_view>() && level<Teasing_view>() != finished; }, 3.0f), 0.0f);
    ASSERT_NE(waitForScene<Teasing_view>(3.0f), nullptr);
    EXPECT_TRUE(hintShown()) << "the replay opens with the start hint again";
    EXPECT_EQ(nextButton()->getScaleX(), 1.0f);
}

}  // namespace
}  // namespace game::test
