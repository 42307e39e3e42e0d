// Throwing the plane and judging where it lands: the marked student, another student, the teacher
// at the board and the teacher facing the class; the level up; the aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "PlaneFixture.h"
#include "game/kit/Parking.h"
#include "game/levels/classroom/PlanePopupLayout.h"

namespace game::test {
namespace {

using namespace plane;

// Throws the plane at hit boxes and checks the score, lives, sounds, popups and arrow around the
// landing, one second after the touch. The chances must be scripted before a game boots, since the
// running game draws from them: freshCase writes them, then bootWriting runs on to a moment when
// the teacher writes and student 3 is marked. Where a test needs a catch at once, it makes the
// front teacher visible by hand instead of waiting for her turn. A test's own score, lives or
// clock is set after the boot.
class PlaneJudgingTest : public PlaneFixture {
protected:
    // Student 3 is marked from 3 s on, when she turns back to the board after a first look at the
    // class; from 5 s on the opening leaves her at the board too, until her next turn at 17 s.
    static constexpr float kWritingFrom = 5.3f;
    // Not 0, which ScriptedChances answers once its list is empty, so an arrow on student 3 can
    // only come from the script.
    static constexpr int kMarked = 3;

    void SetUp() override {
        PlaneFixture::SetUp();
        freshCase();
    }
    // A new game for the next case of a table.
    void freshCase() {
        // A level up leaves the level at 2, so it is put back here; score and lives start anew
        // with the boot, as the tables below expect.
        level_counter = 1;
        // Assigned in place, because the game holds the pointer to this object that the base SetUp
        // gave it; the lists and the count of marks start empty again.
        chances_ = ScriptedChances{};
        chances_.waits = {1};
        chances_.students = {kMarked};
    }
    // The game with the teacher at the board and student 3 marked.
    void bootWriting() {
        // Read before the boot, so that the 5.3 s include skipping the card and taking the desk
        // away.
        int booted = now();
        bootToGame();
        runTo(booted, kWritingFrom);
        ASSERT_FALSE(facesClass());
        ASSERT_FLOAT_EQ(arrow()->getPositionX(), kHitPoints[kMarked].x);
    }
    // The node stays in the scene when it marks nobody, so its place is compared, not its
    // presence.
    bool questionMarkParked() const { return questionMark()->getPosition() == kParkedPlace; }
};

TEST_F(PlaneJudgingTest, WhereThePlaneLandsDecidesThePoint) {
    const struct {
        const char* name;
        int target;
        bool teacherFacing;
        int score;               // after the landing
        const char* hitSound;    // nullptr: no flight
        std::optional<int> questionAt;
        bool caught;
    } cases[] = {
        {"the marked student", kMarked, false, 1, kGirlHitSound, std::nullopt, false},
        {"another student", 4, false, -1, kBoyHitSound, 4, false},
        {"the last student, never marked", 7, false, -1, kGirlHitSound, 7, false},
        {"the teacher at the board", kTeacherTarget, false, -1, kGirlHitSound, std::nullopt, false},
        {"a student while she faces the class", kMarked, true, 0, nullptr, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        bootWriting();
        // The two figures are swapped by hand while the arrow still marks student 3, so this row
        // differs from the first only in which way she faces.
        if (c.teacherFacing) {
            frontTeacher()->setVisible(true);
            backTeacher()->setVisible(false);
        }
        std::size_t mark = timeline().size();
        int thrown = throwAt(c.target);
        std::vector<std::string> sounds = filesPlayed(mark);
        // Only the tap and the throw are compared, which a caught throw plays too. With fewer than
        // two sounds, resize fills up with empty strings and the comparison fails.
        sounds.resize(2);
        EXPECT_EQ(sounds, (std::vector<std::string>{"common pick.mp3", kThrowSound}));
        runTo(thrown, 1.0f + 2 * kFrame);

        EXPECT_EQ(score_counter, c.score);
        EXPECT_EQ(scoreShown(), std::to_string(c.caught ? 0 : c.score));
        // A row without a hit sound looks for the one student 3 makes in the first row and expects
        // none, since a caught throw never lands.
        EXPECT_EQ(plays(c.hitSound ? c.hitSound : kGirlHitSound, mark).size(), c.hitSound ? 1u : 0u);
        EXPECT_EQ(plays(kWrongHitVoice, mark).size(), c.score < 0 ? 1u : 0u);
        if (c.questionAt) {
            EXPECT_EQ(questionMark()->getPosition(), fitted(kQuestionPoints[*c.questionAt]));
            EXPECT_EQ(animationOf(questionMark()), kQuestionAnimation);
        } else {
            EXPECT_TRUE(questionMarkParked());
        }
        if (c.score > 0) {
            EXPECT_EQ(animationOf(student(c.target)), kStudentTurns);
            // The turn back is queued behind the turn on the same track, so she returns to the
            // board of her own accord.
            ASSERT_NE(student(c.target)->getCurrent(kTrack)->getNext(), nullptr);
            EXPECT_EQ(student(c.target)->getCurrent(kTrack)->getNext()->getAnimationName(), kStudentTurnsBack);
        }
        EXPECT_EQ(results().size(), c.caught ? 1u : 0u);
        EXPECT_EQ(life_counter, c.caught ? 4 : 5);
        if (c.caught) {
            EXPECT_FALSE(plane()->isVisible());
            EXPECT_EQ(animationOf(frontTeacher()), kTeacherAngry);
            EXPECT_EQ(plays(kCaughtVoice, mark).size(), 1u);
            EXPECT_EQ(livesShown(), "4");
        }
    }
}

TEST_F(PlaneJudgingTest, AfterALandingTheArrowIsOutOfSightForThreeSeconds) {
    bootWriting();
    // Student 5 is not the marked one: the arrow goes out of sight after a miss as well.
    int thrown = throwAt(5);
    runTo(thrown, 1.0f + kFrame);
    EXPECT_EQ(arrow()->getOpacity(), 0);
    runTo(thrown, 1.0f + kArrowHiddenAfterLanding - 2 * kFrame);
    EXPECT_EQ(arrow()->getOpacity(), 0);
    runTo(thrown, 1.0f + kArrowHiddenAfterLanding + 2 * kFrame);
    EXPECT_EQ(arrow()->getOpacity(), 255);
}

TEST_F(PlaneJudgingTest, HitWhileWritingTheTeacherFacesTheClassForFiveSecondsAndCatchesEveryThrow) {
    // The second entry is for the mark made as she turns back. A further draw before that would
    // use up the 6 and leave the turn with the calm answer 0.
    chances_.students = {kMarked, 6};
    bootWriting();
    int thrown = throwAt(kTeacherTarget);
    runTo(thrown, 1.0f + kFrame);
    EXPECT_TRUE(facesClass());
    EXPECT_EQ(arrow()->getOpacity(), 0);

    // 1.5 s after the throw the touches are back; she still faces the class.
    runTo(thrown, 2.0f);
    throwAt(kMarked);
    step();
    EXPECT_EQ(results().size(), 1u);
    EXPECT_EQ(life_counter, 4);
    // Taken away directly, without pressing its button, so that the game under it goes on and her
    // five seconds run out.
    results().front()->removeFromParent();

    runTo(thrown, 1.0f + kHitTeacherFacing + 2 * kFrame);
    EXPECT_FALSE(facesClass());
    EXPECT_EQ(arrow()->getOpacity(), 255);
    EXPECT_FLOAT_EQ(arrow()->getPositionX(), kHitPoints[6].x) << "a new student is marked as she turns back";
}

TEST_F(PlaneJudgingTest, LivesShowTheirRealCountBelowOne) {
    bootWriting();
    // One life left: the first catch brings it to 0 and the second to -1, and the board shows both
    // as they are.
    life_counter = 1;
    frontTeacher()->setVisible(true);
    throwAt(0);
    step();
    EXPECT_EQ(livesShown(), "0");
    results().front()->removeFromParent();
    step();
    throwAt(0);
    step();
    EXPECT_EQ(life_counter, -1);
    EXPECT_EQ(livesShown(), "-1");
    EXPECT_EQ(levelShown(), "1");
}

TEST_F(PlaneJudgingTest, TheMarkThatCountsIsTheOneAtTheLanding) {
    // The arrow moves on to student 4 at 8 s, while the plane is on its way to student 3.
    chances_.students = {kMarked, 4};
    int booted = now();
    bootWriting();
    runTo(booted, 7.6f);
    // Thrown at 7.6 s with student 3 marked, landing at 8.6 s with student 4 marked: judged at the
    // throw it would give 1, judged at the landing it gives -1.
    throwAt(kMarked);
    advance(1.2f);
    EXPECT_EQ(score_counter, -1);
}

TEST_F(PlaneJudgingTest, AThrowTiltsTowardsItsHalfAndKeepsTouchesOffForOneAndAHalfSeconds) {
    bootWriting();
    EXPECT_EQ(plane()->getPosition(), fitted(kPlaneStartPlace)) << "the first throw starts low";
    int thrown = throwAt(1);  // on the left half
    EXPECT_EQ(plane()->getRotation(), -kTilt);
    EXPECT_EQ(findByFile(kHandThrowing, scene())->getRotation(), -kTilt);
    // The plane is back at rest by 1.2 s, but touches stay off until 1.5 s, so a throw in between
    // must make no sound.
    runTo(thrown, 1.2f);
    EXPECT_EQ(plane()->getPosition(), fitted(kPlaneRestPlace));
    EXPECT_NE(findByFile(kHandIdle, scene()), nullptr);

    std::size_t mark = timeline().size();
    throwAt(6);  // touches are still off
    EXPECT_EQ(plays(kThrowSound, mark).size(), 0u);
    // The mark from before the refused throw still serves, so a count of 1 belongs to this throw
    // alone.
    runTo(thrown, kThrowTouchPause + 2 * kFrame);
    throwAt(6);  // on the right half
    EXPECT_EQ(plays(kThrowSound, mark).size(), 1u);
    EXPECT_EQ(plane()->getRotation(), kTilt);
}

TEST_F(PlaneJudgingTest, TheTenthPointRaisesTheLevelUnderALevelUpPopup) {
    const struct {
        int line;
        const char* said;  // nullptr: nothing
    } cases[] = {{2, "Lets do it one more time.mp3"}, {4, "Woohoo Is so much fun.mp3"}, {6, nullptr}, {0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        freshCase();
        // Set after freshCase, which empties the lists, and before the boot.
        chances_.lines = {c.line};
        bootWriting();
        // Nine points plus the marked student make the tenth.
        score_counter = 9;
        std::size_t mark = timeline().size();
        throwAndLand(kMarked);
        step();

        ASSERT_EQ(results().size(), 1u);
        PT_popup* popup = results().front();
        EXPECT_EQ(popup->getLocalZOrder(), kPopupZ);
        EXPECT_NE(findByFile(kLevelUpTitle, popup), nullptr);
        EXPECT_NE(findByFile(kOkButton, popup), nullptr);
        // The counter is already at 2, while the popup and the classroom's board still show level
        // 1.
        EXPECT_EQ(number(kLevelBoardFile, popup), "1") << "the level just completed";
        EXPECT_EQ(number(kScoreBoardFile, popup), "10");
        EXPECT_EQ(level_counter, 2);
        EXPECT_EQ(levelShown(), "1");
        EXPECT_EQ(scoreShown(), "10");
        std::vector<std::string> after = filesPlayed(mark);
        int lines = 0;
        // Silent entries of the table are empty strings and are skipped. The sum runs over all the
        // lines, so a wrong line or a second one fails as well.
        for (const char* line : kLevelUpVoices)
            if (*line) lines += static_cast<int>(std::count(after.begin(), after.end(), line));
        EXPECT_EQ(lines, c.said ? 1 : 0);
        if (c.said) {
            EXPECT_EQ(after.back(), c.said);
        }
    }
}

TEST_F(PlaneJudgingTest, TheClockStandsStillUnderTheResultAndGoesOnAfterItAsBefore) {
    // A level up stops a running clock until OK; a catch stops it until the next game touch.
    bootWriting();
    score_counter = 9;
    // With 5 s left, the 10 s wait below would run the clock out if it went on under the popup.
    timer_counter = 5;
    throwAndLand(kMarked);
    ASSERT_EQ(results().size(), 1u);
    int shown = timer_counter;
    advance(10.0f);
    EXPECT_EQ(timer_counter, shown) << "no time-out can take a life while the level-up stands";
    EXPECT_EQ(results().size(), 1u);
    tapBox(findByFile(kOkButton, results().front()));
    step();
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(score_counter, 0);
    EXPECT_EQ(life_counter, 5);
    EXPECT_EQ(clockShown(), "120");
    // No touch is needed after OK: the clock goes from 120 to 119 by itself, unlike after the
    // restart below.
    advance(1.0f + kFrame);
    EXPECT_EQ(timer_counter, 119);

    frontTeacher()->setVisible(true);
    backTeacher()->setVisible(false);
    throwAt(kMarked);
    step();
    ASSERT_EQ(results().size(), 1u);
    tapBox(findByFile(kRestartButton, results().front()));
    // Three seconds without a touch leave the clock at 120, and only the tap after them sets it
    // going.
    advance(3.0f);
    EXPECT_EQ(timer_counter, 120);
    EXPECT_EQ(clockShown(), "120");
    tapNowhere();
    advance(1.0f + kFrame);
    EXPECT_EQ(timer_counter, 119);
}

TEST_F(PlaneJudgingTest, TheHandTurnsTowardsTheFingerThatDragsItAndThrowsNothing) {
    bootWriting();
    stage::Node* hand = findByFile(kHandIdle, scene());
    stage::Vec2 grip = boxOnScreen(hand);
    down(grip.x, grip.y);
    step();
    EXPECT_EQ(hand->getTag(), kHandAimingTag);
    // Straight right of the hand's wrist, as the window sees the finger.
    stage::Vec2 wrist = hand->getPosition();
    move(wrist.x + 200.0f, wrist.y);
    step();
    EXPECT_NEAR(hand->getRotation(), 90.0f, 0.01f);
    up(wrist.x + 200.0f, wrist.y);
    step();
    EXPECT_EQ(hand->getTag(), kHandIdleTag);
    EXPECT_EQ(timesPlayed(kThrowSound), 0);
}

}  // namespace
}  // namespace game::test
