// Level 8 as a child plays it: the level select's second page and its button, a tap to take the hint
// away, the narration listened to, Next whenever it answers, up to the level-complete popup; then
// Replay.
#include <gtest/gtest.h>

#include "ChitchatFixture.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/conflict/ConflictLevels.h"

namespace game::test {
namespace {

TEST_F(ChitchatFixture, FromTheLevelSelectToTheLevelCompletePopupWithEveryLineInOrder) {
    std::size_t sceneStart = startFromLevelSelect<chitchat_view>(conflict::kChitchatLevel);
    EXPECT_EQ(whichLevel, conflict::kChitchatLevel);
    EXPECT_EQ(audio().backgroundMusicFile(), chitchat::kMusic);

    advance(1.5f);
    tapAnywhere();
    ASSERT_GT(waitFor([&] { return narration() == nullptr; }, 8.0f), -1.0f);
    // A tap on Next every half second: the taps that come while a line is typed or a thought holds
    // the screen do nothing.
    float waited = 0.0f;
    for (; waited < 200.0f && !layerChild<ExitPopup>(); waited += 0.5f) {
        tapBox(nextButton());
        advance(0.5f);
    }
    ASSERT_NE(layerChild<ExitPopup>(), nullptr);
    advance(1.0f);

    EXPECT_EQ(withoutSighs(filesPlayed(sceneStart)), chatSounds());
    EXPECT_EQ(layerChild<ExitPopup>()->getLocalZOrder(), 10000);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    chitchat_view* finished = level<chitchat_view>();
    tapBox(layerChild<ExitPopup>()->getReplayButton());
    ASSERT_GE(waitFor([&] { return level<chitchat_view>() && level<chitchat_view>() != finished; }, 3.0f), 0.0f);
    ASSERT_NE(waitForScene<chitchat_view>(3.0f), nullptr);
    EXPECT_TRUE(hintShown()) << "the replay opens with the start hint again";
    EXPECT_EQ(typed(), "");
}

}  // namespace
}  // namespace game::test
