// The paper-plane classroom: the counters a visit starts from, the clock, the teacher's turns and the
// arrow, and what the game's popups do to them.
#include <gtest/gtest.h>

#include "PlaneFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/IntroScreen.h"
#include "game/levels/classroom/PT_hint.h"
#include "game/levels/classroom/PlanePopupLayout.h"

namespace game::test {
namespace {

using namespace plane;

class PlaneThrowTest : public PlaneFixture {};

// Level 1 discards whatever the counters held and starts from 0 points, 5 lives and 120 seconds.
// Any higher level here keeps them, even a debt of -3 or no lives, so 57 seconds left at level 3
// are still 57 after the boot.
TEST_F(PlaneThrowTest, AVisitStartsAfreshOnlyAtLevelOne) {
    const struct {
        const char* name;
        int level, score, lives, clock;
        int expectScore, expectLives, expectClock;
    } cases[] = {
        {"first visit", 1, 0, 0, 0, 0, 5, 120},
        {"back at level 1 after a lost life", 1, 7, 2, 33, 0, 5, 120},
        {"back at level 3", 3, 4, 2, 57, 4, 2, 57},
        {"back at level 2 with a debt", 2, -3, 0, 120, -3, 0, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters are set before the boot because the scene decides at its start whether to
        // keep or reset them.
        level_counter = c.level;
        score_counter = c.score;
        life_counter = c.lives;
        timer_counter = c.clock;
        bootPlane();
        step();
        EXPECT_EQ(level_counter, c.level);
        EXPECT_EQ(score_counter, c.expectScore);
        EXPECT_EQ(life_counter, c.expectLives);
        EXPECT_EQ(timer_counter, c.expectClock);
        EXPECT_EQ(levelShown(), std::to_string(c.level));
        EXPECT_EQ(scoreShown(), std::to_string(c.expectScore));
        EXPECT_EQ(livesShown(), std::to_string(c.expectLives));
        EXPECT_EQ(clockShown(), std::to_string(c.expectClock));
    }
}

TEST_F(PlaneThrowTest, TheClockWaitsForTheFirstGameTouchThenTicksEverySecond) {
    bootToGame();
    advance(30.0f);
    EXPECT_EQ(timer_counter, 120);
    EXPECT_EQ(clockShown(), "120");

    int started = now();
    tapNowhere();
    // One frame either side of the full second brackets the tick: still 120 just before it, 119
    // just after.
    runTo(started, 1.0f - kFrame);
    EXPECT_EQ(timer_counter, 120);
    runTo(started, 1.0f + kFrame);
    EXPECT_EQ(timer_counter, 119);
    EXPECT_EQ(clockShown(), "119");
    // More touches while it runs keep its second as it was.
    runTo(started, 1.5f);
    // This touch falls halfway between two ticks. If it started the second over, the next tick
    // would come at 2.5 s and the 118 expected just after 2.0 s would not be there yet.
    tapNowhere();
    runTo(started, 2.0f + kFrame);
    EXPECT_EQ(timer_counter, 118);
    runTo(started, 5.0f + kFrame);
    EXPECT_EQ(clockShown(), "115");
}

TEST_F(PlaneThrowTest, TheTeacherWritesForTheDrawnWhileThenFacesTheClassForTwoSeconds) {
    // She faces the class during the card until the opening turns her to the board at 5 s; her own
    // cycles run from the first frame: 6 s and 2 s facing, 1 s and 2 s facing, then 14 s.
    chances_.waits = {6, 1};
    chances_.students = {2, 5};
    bootPlane();
    const struct {
        float at;
        bool faces;
        int marks;  // students marked by then
    } moments[] = {
        {1.0f, true, 0},  {5.5f, false, 0}, {6.5f, true, 0},   {7.9f, true, 0},   {8.2f, false, 1},
        {9.5f, true, 1},  {10.9f, true, 1}, {11.2f, false, 2}, {24.5f, false, 4},
    };
    int booted = now();
    for (const auto& m : moments) {
        SCOPED_TRACE(m.at);
        runTo(booted, m.at);
        EXPECT_EQ(facesClass(), m.faces);
        EXPECT_NE(backTeacher()->isVisible(), m.faces) << "one of the two is seen";
        EXPECT_EQ(chances_.marks, m.marks);
        // Before the first mark the arrow is left unchecked. From then on it is hidden by opacity
        // while she faces the class and fully shown while she writes.
        if (m.marks > 0) {
            EXPECT_EQ(arrow()->getOpacity(), m.faces ? 0 : 255);
        }
    }
}

TEST_F(PlaneThrowTest, TheArrowJumpsOverTheMarkedStudentAndMarksAnotherEveryFiveSeconds) {
    // The opening marks at 15 s and her first turn back at 16 s: one chain goes on from the last.
    chances_.students = {6, 1, 4, 2, 3};
    bootPlane();
    int booted = now();
    runTo(booted, 16.5f);
    // The draws are used in order: student 6 at 15 s, 1 at 16 s, 4 at 21 s and 2 at 26 s.
    EXPECT_EQ(chances_.marks, 2);
    EXPECT_TRUE(arrow()->isVisible());
    EXPECT_NEAR(arrow()->getPositionX(), kHitPoints[1].x, 0.01f);
    // The arrow keeps moving up and down, so its height is only held between the rest point and
    // the top of the jump, while its x must match the student.
    EXPECT_GE(arrow()->getPositionY(), kHitPoints[1].y + kArrowRise - 0.01f);
    EXPECT_LE(arrow()->getPositionY(), kHitPoints[1].y + kArrowRise + kArrowJumpHeight + 0.01f);
    runTo(booted, 21.0f + 0.5f);
    // A second chain left over from the mark at 15 s would have marked again at 20 s, making 4
    // here.
    EXPECT_EQ(chances_.marks, 3);
    EXPECT_NEAR(arrow()->getPositionX(), kHitPoints[4].x, 0.01f);
    runTo(booted, 26.0f + 0.5f);
    EXPECT_EQ(chances_.marks, 4);
    EXPECT_NEAR(arrow()->getPositionX(), kHitPoints[2].x, 0.01f);
}

TEST_F(PlaneThrowTest, TheClockRunsOutOnceAndShowsTheRealCountsUntilTheRestart) {
    bootToGame();
    // Set after the boot, since a visit at level 1 puts the clock back to 120.
    timer_counter = 3;
    int started = now();
    tapNowhere();
    runTo(started, 3.0f + kFrame);
    ASSERT_EQ(results().size(), 1u);
    // The time-out takes one of the 5 starting lives; the restart below takes another, leaving 3.
    EXPECT_EQ(life_counter, 4);
    EXPECT_EQ(livesShown(), "4");
    EXPECT_EQ(clockShown(), "0");
    EXPECT_EQ(number(kResultClockFile, results().front()), "0");
    EXPECT_EQ(number(kLifeBoardFile, results().front()), "4");

    // The clock stands still under the popup: no second time-out, no second life.
    advance(10.0f);
    EXPECT_EQ(results().size(), 1u);
    EXPECT_EQ(timer_counter, 0);
    EXPECT_EQ(life_counter, 4);

    tapBox(findByFile(kRestartButton, results().front()));
    step();
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(life_counter, 3);
    EXPECT_EQ(livesShown(), "3");
    EXPECT_EQ(clockShown(), "120");
    int restarted = now();
    // No further touch in the classroom is needed: the tap on Restart is enough for the clock to
    // run again.
    runTo(restarted, 1.0f + kFrame);
    EXPECT_EQ(clockShown(), "119") << "the clock goes on once the popup has gone";
}

// The two losses follow different rules. The time-out leaves 0 lives at 0, while the restart
// subtracts regardless, so the counter and its board go to -1.
TEST_F(PlaneThrowTest, AtNoLivesTheClockTakesNoLifeButTheRestartDoes) {
    bootToGame();
    life_counter = 0;
    timer_counter = 1;
    int started = now();
    tapNowhere();
    runTo(started, 1.0f + kFrame);
    ASSERT_EQ(results().size(), 1u);
    EXPECT_EQ(life_counter, 0);
    tapBox(findByFile(kRestartButton, results().front()));
    step();
    EXPECT_EQ(life_counter, -1);
    EXPECT_EQ(livesShown(), "-1");
}

TEST_F(PlaneThrowTest, TheRulesStopTheClockUntilTheyHaveGone) {
    bootToGame();
    int started = now();
    tapNowhere();
    runTo(started, 2.5f);
    ASSERT_EQ(timer_counter, 118);
    std::size_t opened = timeline().size();
    tapBox(findByFile(kRulesButtonFile, scene()));
    PT_hint* rules = layerChild<PT_hint>();
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getLocalZOrder(), kPopupZ);
    EXPECT_EQ(audio().effectFiles().back(), "common pick.mp3");

    // While they stand no touch reaches the classroom and the clock stands still.
    advance(1.0f);
    throwAt(0);
    advance(10.0f);
    // Had the clock run on underneath, the 11 s spent here would have brought it down to about
    // 107.
    EXPECT_EQ(timer_counter, 118);
    EXPECT_FALSE(plane()->isVisible());
    EXPECT_EQ(timesPlayed(kThrowSound), 0);

    // OK twice: they go once, 0.4 s after the first.
    stage::Node* ok = findByFile(kOkButton, rules);
    // Taken before the first OK, so the delay is measured from that tap. If the second OK, 0.1 s
    // later, started the delay over, the rules would still be standing at the last check.
    int pressed = now();
    tapBox(ok);
    advance(0.1f);
    tapBox(ok);
    runTo(pressed, kRulesGoAfter - kFrame);
    EXPECT_NE(layerChild<PT_hint>(), nullptr);
    runTo(pressed, kRulesGoAfter + kFrame);
    EXPECT_EQ(layerChild<PT_hint>(), nullptr);
    EXPECT_EQ(plays("common pick.mp3", opened).size(), 2u) << "the rules button and one OK";
    int gone = now();
    runTo(gone, 1.0f + kFrame);
    EXPECT_EQ(timer_counter, 117);
}

// Which line is spoken is random, so the plays of all the reminder voices are added up instead of
// waiting for one file.
TEST_F(PlaneThrowTest, RemindersComeUntilTheFirstGameTouchEndsThemForGood) {
    bootToGame();
    auto reminders = [&] {
        int count = 0;
        for (const char* line : kReminderVoices) count += timesPlayed(line);
        return count;
    };
    ASSERT_GE(waitFor([&] { return reminders() == 1; }, 25.0f), 0.0f);
    // Read as soon as the wait ends, while the reminder is still the newest sound; the tap after
    // it must cut that very line short.
    unsigned speaking = timeline().back().id;
    tapNowhere();
    EXPECT_TRUE(stopped(speaking));
    // The first reminder came within 25 s, so 60 s of silence is long enough for another to have
    // shown itself.
    advance(60.0f);
    EXPECT_EQ(reminders(), 1);
}

TEST_F(PlaneThrowTest, UnderThePausePopupTheClockStandsStill) {
    bootToGame();
    // The clock needs this first touch; without it the count would stay at 120 and the popup would
    // have nothing to hold still.
    tapNowhere();
    advance(2.5f);
    ASSERT_EQ(timer_counter, 118);
    tapBox(findByFile("Setting_Level.png", scene()));
    auto* popup = waitForNode<ExitPopUp1>(1.0f);
    ASSERT_NE(popup, nullptr);
    advance(10.0f);
    EXPECT_EQ(timer_counter, 118);
    tapBox(popup->getNoButton());
    // A second after No exactly one tick has passed, so the 10 s under the popup are neither
    // counted nor caught up.
    advance(1.0f);
    EXPECT_EQ(timer_counter, 117);
}

}  // namespace
}  // namespace game::test
