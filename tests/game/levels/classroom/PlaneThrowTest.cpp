// The paper-plane classroom: the counters a visit starts from, the clock, the teacher's turns and the
// arrow, and what the game's popups do to them.
#include <gtest/gtest.h>

#include "PlaneFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "game/kit/IntroScreen.h"
#include "game/levels/classroom/PT_hint.h"
#include "game/levels/classroom/PlanePopupLayout.h"

namespace game::test {
namespace {

using namespace plane;

class PlaneThrowTest : public PlaneFixture {};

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
    runTo(started, 1.0f - kFrame);
    EXPECT_EQ(timer_counter, 120);
    runTo(started, 1.0f + kFrame);
    EXPECT_EQ(timer_counter, 119);
    EXPECT_EQ(clockShown(), "119");
    // More touches while it runs keep its second as it was.
    runTo(started, 1.5f);
    tapNowhere();
    runTo(started, 2.0f + kFrame);
    EXPECT_EQ(timer_counter, 118);
    runTo(started, 5.0f + kFrame);
    EXPECT_EQ(clockShown(), "115");
}

}  // namespace
}  // namespace game::test
