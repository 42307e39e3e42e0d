// The epilogue: its narration, the players' turns, and the Next button that ends the level from 12 s.
#include <gtest/gtest.h>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/classroom/BasketBall.h"
#include "game/levels/classroom/BasketBallLayout.h"
#include "harness/LevelFixture.h"

namespace game::test {
namespace {

using namespace basketball;

// Boots the epilogue, moves its clock by frames and reads the outcome from the recorded audio
// calls, the skeletons' track entries and the node tree. The lookups search the running scene by
// file name, so bootEpilogue() has to come first. Timed checks count from the boot or from a tap,
// with a small tolerance for whole frames.
class BasketBallTest : public LevelFixture {
protected:
    BasketBall* bootEpilogue() {
        BasketBall* scene = bootLevel<BasketBall>();
        step();
        return scene;
    }
    // The index is a place in kPlayers. The result is null when no node has that file or the node
    // is not a skeleton, and the tests use it unchecked.
    stage::SkeletonNode* player(int index) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(kPlayers[static_cast<std::size_t>(index)].json));
    }
    stage::Node* nextButton() const { return findByFile("Setting_Right.png"); }
};

TEST_F(BasketBallTest, TheNarrationSpeaksAfterASecondInAPhysicsSceneThatMakesNoMusic) {
    bootEpilogue();
    ASSERT_TRUE(runUntilPlayed("And they started.mp3", 1.5f));
    EXPECT_NEAR(frameOf("And they started.mp3") / kFramesPerSecond, 1.0f, 0.05f);
    EXPECT_TRUE(runningScene()->isPhysicsScene());
    for (const stage::AudioCall& call : audio().calls()) EXPECT_NE(call.op, stage::AudioCall::Op::PlayMusic);
}

TEST_F(BasketBallTest, TheVolleyballPlayersTakeTurnsEverySecondAndTheBasketballPlayersHoldTheirFirstPlay) {
    bootEpilogue();
    stage::SkeletonNode* boy = player(VolleyballBoy);
    stage::SkeletonNode* girl = player(VolleyballGirl);
    ASSERT_NE(boy->getCurrent(0), nullptr);
    EXPECT_EQ(boy->getCurrent(0)->getAnimationName(), "Tap_2");
    EXPECT_TRUE(girl->getCurrent(0)->getLoop());
    advance(1.0f);
    EXPECT_FALSE(girl->getCurrent(0)->getLoop()) << "her loop is replaced by a single play";
    // Entries are compared by address rather than by animation name, so a replay of the same
    // animation still counts as a new play.
    stage::TrackEntry* boysFirst = boy->getCurrent(0);
    advance(1.0f);
    EXPECT_NE(boy->getCurrent(0), boysFirst) << "his second play";

    advance(6.0f);
    for (int index : {BasketballPlayer, BasketballGirl}) {
        stage::TrackEntry* held = player(index)->getCurrent(0);
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(held->isComplete());
        // With no entry queued behind it, the finished play is the last thing on the track.
        EXPECT_EQ(held->getNext(), nullptr);
    }
    EXPECT_EQ(player(BasketballGirl)->getCurrent(0)->getAnimationName(), "1_Start_Up2");
}

TEST_F(BasketBallTest, NextEndsTheLevelOnlyOnceItHasGrownInAtTwelveSeconds) {
    bootEpilogue();
    // The counter is a global, so the end of the test compares against this reading and not
    // against zero.
    int played = HowManyLevelPlayed;
    stage::Vec2 nextPlace = screenCentre(nextButton());
    runTo(0, BasketBall::kNextButtonDelay - 0.1f);
    EXPECT_EQ(nextButton()->getScaleX(), 0.0f);
    // The tap lands 0.1 s before the delay is over. The second that follows runs past the delay,
    // so a popup that was merely late would show up too.
    tap(nextPlace);
    advance(1.0f);
    EXPECT_EQ(findFirst<ExitPopup>(), nullptr);

    std::size_t mark = timeline().size();
    tapBox(nextButton());
    // The clock is read between the two taps, so the 0.4 s to the popup counts from the tap that
    // was taken.
    int tapped = now();
    tapBox(nextButton());
    EXPECT_EQ(plays("common pick.mp3", mark).size(), 1u) << "the second tap comes while touches are off";
    ExitPopup* popup = waitForNode<ExitPopup>(1.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR((now() - tapped) / kFramesPerSecond, 0.4f, 0.05f);
    EXPECT_EQ(popup->getLocalZOrder(), kModalZ);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);
    EXPECT_EQ(HowManyLevelPlayed, played + 1);
}

}  // namespace
}  // namespace game::test
