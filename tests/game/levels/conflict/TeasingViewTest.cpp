// Level 6 beat by beat: the teasing's timeline from the tap on Next (paused or not), the boys' nudges
// and the idle picks while the player waits. What stands before the story is OpeningTest's.
#include <gtest/gtest.h>

#include "TeasingFixture.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"

namespace game::test {
namespace {

using namespace teasing;

constexpr const char* kTap = "common pick.mp3";
// A beat may fall a frame or two after its time, as actions start on the frame after their tap.
constexpr int kSlackFrames = 2;

TEST_F(TeasingFixture, TheTeasingKeepsItsBeatsAndThePauseHoldsThemAll) {
    const struct {
        const char* name;
        float pauseAt;  // after the tap on Next; negative: no pause
        float pausedFor;
    } cases[] = {{"unpaused", -1.0f, 0.0f}, {"paused between the thought and the nudge", 2.0f, 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bootTeasing();
        openStory();
        std::size_t from = timeline().size();
        int tapped = tapNext();
        EXPECT_EQ(trackOf(FirstBoy),
                  (std::vector<std::string>{"Idle_To_Teasing", "Teasing", "Teasing", "Teasing_To_Idle", "Idle"}));
        EXPECT_EQ(trackOf(SecondBoy), (std::vector<std::string>{"Teasing", "Idle"}));
        EXPECT_EQ(trackOf(Girl), std::vector<std::string>{"Left_Look_Sad"});

        // The running time the popup arrives at: paused time does not count, the 0.4 s presses do.
        float held = 0.0f;
        if (c.pauseAt >= 0.0f) {
            runTo(tapped, c.pauseAt);
            tapBox(pauseButton());
            ExitPopUp1* popup = waitForNode<ExitPopUp1>(1.0f);
            ASSERT_NE(popup, nullptr);
            int pausedFrame = now();
            advance(c.pausedFor);
            EXPECT_TRUE(bubble()->isVisible()) << "the thought stands as long as the pause";
            tapBox(popup->getNoButton());
            ASSERT_GT(waitFor([&] { return findFirst<ExitPopUp1>() == nullptr; }, 1.0f), -1.0f);
            held = static_cast<float>(now() - pausedFrame) / kFramesPerSecond;
        }

        // A beat's frame, from the tap: its time plus what the pause held.
        auto due = [&](float time) {
            return tapped + framesIn(time + (c.pauseAt >= 0.0f && time > c.pauseAt ? held : 0.0f));
        };
        ASSERT_GT(waitFor([&] { return findFirst<ExitPopup>() != nullptr; }, 15.0f), -1.0f);
        EXPECT_NEAR(now(), due(kLevelEndAt), kSlackFrames + 1);
        auto* popup = findFirst<ExitPopup>();
        EXPECT_EQ(popup->getLocalZOrder(), kModalZ);
        EXPECT_EQ(popup->getTag(), kModalTag);
        EXPECT_TRUE(IsWellDonePopup);
        for (int who : {Girl, SecondBoy, FirstBoy}) EXPECT_EQ(playing(who), "") << who;

        // The nudge's laugh is the second Boy_2 laugh of the teasing.
        std::vector<Played> laughs = plays(kSecondBoyLaugh, from);
        ASSERT_EQ(laughs.size(), 2u);
        EXPECT_NEAR(laughs[1].frame, due(kNudgeAt), kSlackFrames + 1);
    }
}

TEST_F(TeasingFixture, TheThoughtShowsFromTheFirstSecondToTheFourth) {
    bootTeasing();
    openStory();
    int tapped = tapNext();
    runTo(tapped, kThoughtAt - 0.1f);
    EXPECT_FALSE(bubble()->isVisible());
    runTo(tapped, kThoughtAt + 0.1f);
    EXPECT_TRUE(bubble()->isVisible());
    EXPECT_EQ(trackOf(Girl), (std::vector<std::string>{"Teasing", "Teasing", "Teasing", "Teasing"}));
    runTo(tapped, kNudgeAt - 0.1f);
    EXPECT_TRUE(bubble()->isVisible());
    runTo(tapped, kNudgeAt + 0.1f);
    EXPECT_FALSE(bubble()->isVisible());
    EXPECT_EQ(playing(FirstBoy), "Boy_Touch");
    EXPECT_EQ(trackOf(SecondBoy), (std::vector<std::string>{"Touch_Boy", "Teasing"}));
    EXPECT_EQ(trackOf(Girl),
              (std::vector<std::string>{"Teasing", "Teasing", "Teasing", "Left_Look_Sad", "Teasing", "Teasing"}));
}

TEST_F(TeasingFixture, ASecondTapOnNextChangesNothing) {
    bootTeasing();
    openStory();
    std::size_t from = timeline().size();
    tapNext();
    advance(0.5f);
    tapNext();
    advance(0.5f);
    EXPECT_EQ(plays(kTap, from).size(), 1u);
    EXPECT_EQ(plays(kFirstBoyLaugh, from).size(), 1u);
}

TEST_F(TeasingFixture, ATapBesideNextEndsTheIdlePicksButTheBoysNudgeEveryTenSeconds) {
    bootTeasing();
    openStory();
    // Until then every character has one pick waiting behind what plays.
    for (int who : {Girl, SecondBoy, FirstBoy}) EXPECT_GE(trackOf(who).size(), 2u) << who;
    std::size_t from = timeline().size();
    tapAnywhere();
    EXPECT_EQ(lastPlay(kTap, from), nullptr);

    // The nudges count from the scene's start.
    runTo(0, kNudgeEvery + 0.1f);
    EXPECT_EQ(trackOf(FirstBoy), (std::vector<std::string>{"Boy_Touch", "Idle"}));
    EXPECT_EQ(trackOf(SecondBoy), (std::vector<std::string>{"Touch_Boy", "Idle"}));
    runTo(0, 2.0f * kNudgeEvery - 0.2f);
    // The girl has played out what was queued and has nothing waiting.
    EXPECT_EQ(trackOf(Girl).size(), 1u);
    EXPECT_TRUE(character(Girl)->getCurrent(kTrack)->isComplete());
    runTo(0, 2.0f * kNudgeEvery + 0.1f);
    EXPECT_EQ(playing(FirstBoy), "Boy_Touch");
    EXPECT_EQ(nextButton()->getScaleX(), 1.0f);
}

TEST_F(TeasingFixture, ThePauseButtonOpensItsPopupOnceTheStoryIsOpen) {
    bootTeasing();
    openStory();
    tapBox(pauseButton());
    ExitPopUp1* popup = waitForNode<ExitPopUp1>(1.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_FALSE(IsWellDonePopup);
    // The pause button's tap is not one of the story's: the idle picks go on beneath the popup.
    tapBox(popup->getNoButton());
    advance(3.0f);
    for (int who : {Girl, SecondBoy, FirstBoy}) EXPECT_GE(trackOf(who).size(), 2u) << who;
}

}  // namespace
}  // namespace game::test
