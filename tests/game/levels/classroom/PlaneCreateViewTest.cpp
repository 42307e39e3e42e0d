// Folding the plane on the desk over the classroom: the opening lines, each swipe judged at its
// release, the ready plane and the desk's going, and the pause over both.
#include <gtest/gtest.h>

#include <string>

#include "PlaneFixture.h"
#include "engine/base/Log.h"
#include "game/kit/ExitPopUp1.h"

namespace game::test {
namespace {

using namespace plane;

// Plays the folding desk by swipes and reads the outcome back from its nodes. bootDesk goes past
// the card; after that the tests swipe from a checkpoint and compare the sheet's picture, the live
// checkpoints, the fold lines and the indicator with the rows of the fold steps. The helpers that
// read nodes search under the desk, so they need it to be standing. Times are counted from the
// boot, the desk's coming or the ready plane, with a few frames of slack around each.
class PlaneCreateViewTest : public PlaneFixture {
protected:
    PlaneCreate_view* bootDesk() {
        bootPlane();
        skipCard();
        return desk();
    }
    stage::Sprite* indicator() const { return dynamic_cast<stage::Sprite*>(findByFile(kIndicatorFile, desk())); }
    stage::Node* line(int number) const {
        return findByFile(stage::formatString("plane_paper_Line%d.png", number), desk());
    }
    // The sheet's picture now.
    std::string paper() const {
        for (int number = 1; number <= kReadyPaper; ++number) {
            std::string file = stage::formatString(kPaperFormat, number);
            if (findByFile(file, desk())) return file;
        }
        return "<none>";
    }
    // The checkpoints a swipe can begin on.
    std::vector<int> live() const {
        std::vector<int> found;
        // A checkpoint out of use stays on the desk at scale 0, so the scale, not the node's
        // presence, tells which are live.
        for (int k = 0; k < kCheckpointCount; ++k)
            if (checkpoint(k)->getScaleX() > 0.0f) found.push_back(k);
        return found;
    }
    std::vector<int> visibleLines() const {
        std::vector<int> found;
        for (const FoldLine& each : kFoldLines)
            if (line(each.number)->isVisible()) found.push_back(each.number);
        return found;
    }
    // A swipe that does not count where `rightWay` does.
    static stage::Vec2 wrongWay(Swipe swipe) {
        // Each result is the reverse of rightWay: Left folds with (-100, 0) and is refused with
        // (100, 0), After folds with (0, 100) and is refused with (0, -100).
        return swipe == Swipe::After ? stage::Vec2{0.0f, -kSwipeLength} : stage::Vec2{0.0f, 0.0f} - rightWay(swipe);
    }
};

TEST_F(PlaneCreateViewTest, TheDeskComesOverTheClassroomOnceTheCardHasGone) {
    bootPlane();
    int booted = now();
    EXPECT_EQ(desk(), nullptr);
    runTo(booted, kCardVoiceDelay + kCardDuration + kCardLinger - kFrame);
    EXPECT_EQ(desk(), nullptr);
    // Absent one frame before the card's time is up and present two frames after it, so the desk's
    // arrival is tied to the card's own times.
    runTo(booted, kCardVoiceDelay + kCardDuration + kCardLinger + 2 * kFrame);
    ASSERT_NE(desk(), nullptr);
    EXPECT_EQ(desk()->getLocalZOrder(), kFoldingZ);
    EXPECT_EQ(desk()->getScaleY(), 1.0f) << "it takes the classroom's squash as a child";
    EXPECT_EQ(findAll<PlaneCreate_view>().size(), 1u);
    advance(20.0f);
    EXPECT_EQ(findAll<PlaneCreate_view>().size(), 1u) << "once per scene";
}

TEST_F(PlaneCreateViewTest, TheOpeningLinesAskForTheFoldAndShowTheIndicator) {
    bootPlane();
    // Skip is pressed here without skipCard, which would run on for a fixed time; the lines are
    // timed from the frame in which the desk is first seen.
    tapBox(findByFile("Setting_Skip.png", findByTag(kCardTag)));
    ASSERT_GE(waitFor([&] { return desk() != nullptr; }, 1.0f), 0.0f);
    int came = now();
    runTo(came, 1.0f + 2 * kFrame);
    EXPECT_EQ(timesPlayed(kMakePlaneVoice), 1);
    runTo(came, 1.0f + kFoldVoiceAfter - 3 * kFrame);
    EXPECT_EQ(indicator()->getScaleX(), 0.0f);
    runTo(came, 1.0f + kFoldVoiceAfter + 2 * kFrame);
    EXPECT_EQ(timesPlayed(kFoldVoice), 1);
    EXPECT_EQ(indicator()->getScaleX(), 1.0f);
    EXPECT_EQ(indicator()->getPosition(), fitted(kCheckpointPoints[0]));
}

TEST_F(PlaneCreateViewTest, EachSwipeFoldsOnlyTheWayItsStepAsks) {
    bootDesk();
    // Before any checkpoint, a release anywhere starts step 1 again: nothing changes.
    tap(700.0f, 200.0f);
    step();
    EXPECT_EQ(paper(), "plane_paper_1.png");
    EXPECT_EQ(live(), std::vector<int>{0});
    EXPECT_EQ(visibleLines(), std::vector<int>{1});

    // Step s begins on checkpoint s - 2 and leaves checkpoint s - 1 live: step 2 swipes from 0 and
    // hands over to 1, step 10 from 8 to 9. The wrong swipe comes first, because after the right
    // one its checkpoint is no longer live.
    for (int s = 2; s <= 10; ++s) {
        SCOPED_TRACE(s);
        const FoldStep& row = foldStep(s);
        int from = s - 2;
        std::string before = paper();
        std::vector<int> linesBefore = visibleLines();
        stage::Vec2 wrong = wrongWay(row.swipe);
        swipe(from, wrong.x, wrong.y);
        EXPECT_EQ(paper(), before);
        EXPECT_EQ(live(), std::vector<int>{from});
        EXPECT_EQ(visibleLines(), linesBefore);

        // Taken after the wrong swipe, so that the voice and tap counts below cover the right
        // swipe alone.
        std::size_t mark = timeline().size();
        stage::Vec2 right = rightWay(row.swipe);
        swipe(from, right.x, right.y);
        EXPECT_EQ(paper(), stage::formatString(kPaperFormat, row.paper));
        EXPECT_EQ(live(), std::vector<int>{s - 1});
        // indicatorPoint counts from 1, the array of points from 0.
        EXPECT_EQ(indicator()->getPosition(), fitted(kCheckpointPoints[row.indicatorPoint - 1]));
        EXPECT_EQ(indicator()->isFlippedX(), row.indicatorFlipped);
        if (row.showLine != kNoLine) {
            EXPECT_TRUE(line(row.showLine)->isVisible());
        }
        if (row.hideLine != kNoLine) {
            EXPECT_FALSE(line(row.hideLine)->isVisible());
        }
        EXPECT_EQ(plays(kFollowVoice, mark).size(), row.followVoice ? 1u : 0u);
        EXPECT_EQ(plays("common pick.mp3", mark).size(), 1u) << "the checkpoint's tap";
    }
}

TEST_F(PlaneCreateViewTest, AReleaseAwayFromTheLiveCheckpointIsJudgedFromTheLastOneTouched) {
    bootDesk();
    stage::Vec2 first = boxOnScreen(checkpoint(0));
    tap(first.x, first.y);  // released where it began: not to the right
    step();
    EXPECT_EQ(paper(), "plane_paper_1.png");
    // Down and up fall on the same spot, so by itself this tap goes nowhere; only measured from
    // checkpoint 0, 300 to its left, is it a swipe to the right.
    tap(first.x + 300.0f, first.y + 200.0f);  // on no checkpoint, but to the right of the first
    step();
    EXPECT_EQ(paper(), "plane_paper_2.png");
    EXPECT_EQ(live(), std::vector<int>{1});
}

TEST_F(PlaneCreateViewTest, TheReadyPlaneIsCelebratedAndTheDeskGoesFiveSecondsLater) {
    bootDesk();
    // Steps 2 to 10 use up checkpoints 0 to 8, which leaves checkpoint 9 for the last fold.
    foldTo(10);
    ASSERT_EQ(paper(), "plane_paper_10.png");
    swipe(9, kSwipeLength, 0.0f);  // the last fold goes to the left
    EXPECT_EQ(paper(), "plane_paper_10.png");

    std::size_t mark = timeline().size();
    swipe(9, -kSwipeLength, 0.0f);
    int ready = now();
    EXPECT_EQ(paper(), "plane_paper_12.png");
    EXPECT_FALSE(line(kLastLine)->isVisible());
    EXPECT_FALSE(indicator()->isVisible());
    EXPECT_EQ(plays(kReadyVoice, mark).size(), 1u);
    runTo(ready, kBurstDelay + kFrame);
    EXPECT_EQ(plays("particle.mp3", mark).size(), 1u);

    // A swipe meanwhile finds the last line gone and does nothing more.
    swipe(9, -kSwipeLength, 0.0f);
    // Still counted from the mark before the last fold, so 1 means the voice did not sound a
    // second time.
    EXPECT_EQ(plays(kReadyVoice, mark).size(), 1u);

    runTo(ready, kDeskLingers - 2 * kFrame);
    EXPECT_NE(desk(), nullptr);
    runTo(ready, kDeskLingers + 2 * kFrame);
    EXPECT_EQ(desk(), nullptr);

    // The classroom takes the touches now; its clock starts with the first of them.
    EXPECT_EQ(timer_counter, 120);
    tapNowhere();
    advance(1.0f + kFrame);
    EXPECT_EQ(timer_counter, 119);
}

TEST_F(PlaneCreateViewTest, ThePauseButtonStopsTheDeskAndTheClassroomUntilNo) {
    bootDesk();
    stage::Node* pause = findByFile("Setting_Level.png", desk());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), 10000);
    tapBox(pause);
    advance(0.5f);
    auto* popup = dynamic_cast<ExitPopUp1*>(desk()->getChildByTag(222));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(desk()->isPaused());
    EXPECT_TRUE(scene()->isPaused());
    EXPECT_TRUE(frontTeacher()->isPaused());

    // A swipe under the popup is not judged.
    swipe(0, kSwipeLength, 0.0f);
    EXPECT_EQ(paper(), "plane_paper_1.png");

    tapBox(popup->getNoButton());
    advance(0.5f);
    EXPECT_EQ(desk()->getChildByTag(222), nullptr);
    EXPECT_FALSE(desk()->isPaused());
    EXPECT_FALSE(scene()->isPaused());
    EXPECT_FALSE(frontTeacher()->isPaused());
    // The very swipe that did nothing under the popup folds now, so it was the popup that held it
    // back, not its direction.
    swipe(0, kSwipeLength, 0.0f);
    EXPECT_EQ(paper(), "plane_paper_2.png");
}

}  // namespace
}  // namespace game::test
