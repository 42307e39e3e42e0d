// Idle reminders (their timing per tick, their silence under a modal layer, the reset thresholds)
// and the random idle animations with their voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelSceneFixture.h"
#include "engine/action/DelayTime.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonNode.h"

namespace game::test {
namespace {

// Lets a test level stand idle and counts what it says and plays by itself. A counter rises once
// per tick, by the frame or by the second, and starts the wait for a reminder once it has passed
// its limit; a reset puts it back to zero only from the row's threshold on. The random idles are
// read from the girl's track 1, where one entry plays and one waits. Each test silences the sounds
// it doesn't study, so that an effect count has a single source.
class IdleTest : public LevelSceneTest {
protected:
    // Adds up both reminder files, so the tests don't depend on which of the two is spoken.
    int reminders() const { return effectCount(TestLevel::kReminders[0]) + effectCount(TestLevel::kReminders[1]); }
    // A row whose only sounds are its reminders.
    LevelVariant quietRow(IdleTick tick) {
        LevelVariant row = TestLevel::row(tick);
        row.startVocalDelay = kNoStartVocal;
        // Empties the random idle entry, whose voices would otherwise sound as well.
        row.idle[0] = {};
        return row;
    }
};

TEST_F(IdleTest, FirstReminderComesThePeriodAfterTheThirtyFirstTick) {
    struct Case {
        IdleTick tick;
        float tickSeconds;
    };
    for (Case c : {Case{IdleTick::Frame, kFrame}, Case{IdleTick::Second, 1.0f}}) {
        SCOPED_TRACE(c.tick == IdleTick::Frame ? "per frame" : "per second");
        TestLevel* scene = bootLevel(quietRow(c.tick));
        int start = reminders();
        // With ticks by the frame this is 31/60 + 20, about 20.5 s; with ticks by the second it is
        // 51 s.
        float due = 31.0f * c.tickSeconds + 20.0f;
        advance(due - 2.0f * kFrame);
        EXPECT_EQ(reminders(), start);
        // The counter has stopped at 31 while the 20 s period runs, and the next reminder needs
        // only another 20 s, not 31 more ticks.
        EXPECT_EQ(scene->getIdleCounter(), 31);
        advance(4.0f * kFrame);
        EXPECT_EQ(reminders(), start + 1);
        advance(20.0f);
        EXPECT_EQ(reminders(), start + 2);
    }
}

TEST_F(IdleTest, ARemindersDueUnderAModalLayerIsDroppedNotKept) {
    TestLevel* scene = bootLevel(quietRow(IdleTick::Frame));
    stage::Node* modal = stage::Node::create();
    scene->addChild(modal, kModalZ, kModalTag);
    // One second past the first due time of about 20.5 s, with the modal layer still up.
    advance(31.0f * kFrame + 20.0f + 1.0f);
    EXPECT_EQ(reminders(), 0);
    modal->removeFromParent();
    // At about 26.5 s a reminder that had been kept would have sounded. The next one is due a full
    // period after the first, at about 40.5 s, which the following 15 s pass.
    advance(5.0f);
    EXPECT_EQ(reminders(), 0);
    advance(15.0f);
    EXPECT_EQ(reminders(), 1);
}

TEST_F(IdleTest, ResetIdleVocalActsFromItsRowsThreshold) {
    struct Case {
        LevelClass row;
        int threshold;
    };
    // The classroom waits for 6 like the boy's dress-up: its own scene says so over the shared table.
    for (Case c : {Case{LevelClass::DinnerView, 0}, Case{LevelClass::IntroView, 2}, Case{LevelClass::DressupView, 6},
                   Case{LevelClass::ClassView, 6}}) {
        SCOPED_TRACE(levelVariant(c.row).className);
        LevelVariant row = levelVariant(c.row);
        // Both switches are set over the row's own values so that the counter runs in the same way
        // for the four classes and only the threshold differs.
        row.frameUpdate = true;
        row.timerAtCreation = true;
        TestLevel* scene = bootLevel(row);
        if (c.threshold > 0) {
            // The half second puts the check between two ticks. For a threshold of 6 the clock
            // stands at 5.5 s with the counter at 5, and the reset must leave it there.
            advance(static_cast<float>(c.threshold - 1) + 0.5f);
            ASSERT_EQ(scene->getIdleCounter(), c.threshold - 1);
            scene->Reset_Idle_Vocal();
            EXPECT_EQ(scene->getIdleCounter(), c.threshold - 1);
        }
        advance(1.0f);
        // For a threshold of 0 the block above was skipped and one second has passed, so the
        // counter is 1 and not 0.
        ASSERT_EQ(scene->getIdleCounter(), std::max(c.threshold, 1));
        scene->Reset_Idle_Vocal();
        EXPECT_EQ(scene->getIdleCounter(), 0);
        // The reset clears the count but doesn't stop the ticking, so a second later it is 1
        // again.
        advance(1.0f);
        EXPECT_EQ(scene->getIdleCounter(), 1);
    }
}

TEST_F(IdleTest, RandoAnimationKeepsOneIdleQueuedAndVoicesOnlyWhatHasAFile) {
    LevelVariant row = TestLevel::row(IdleTick::None);
    row.startVocalDelay = kNoStartVocal;
    TestLevel* scene = bootLevel(row);
    stage::TrackEntry* seen = nullptr;
    int idleStarts = 0;
    int silentStarts = 0;
    // The first idle starts at once on the empty track; the one behind it is queued a frame later.
    step();
    for (int frame = 0; frame < 20 * 60; ++frame) {
        step();
        stage::TrackEntry* current = scene->girl->getCurrent(1);
        ASSERT_NE(current, nullptr);
        ASSERT_NE(current->getNext(), nullptr);
        EXPECT_EQ(current->getNext()->getNext(), nullptr);
        // A different entry on the track means that another animation has started, even if it has
        // the same name as the one before.
        if (current != seen) {
            seen = current;
            (current->getAnimationName() == "Idle" ? idleStarts : silentStarts)++;
        }
    }
    ASSERT_GT(idleStarts, 0);
    ASSERT_GT(silentStarts, 0);
    // Each start of "Idle" is voiced exactly once, while the other animations play without a
    // sound.
    EXPECT_EQ(effectCount("TestGirl_Idle.mp3"), idleStarts);
    EXPECT_EQ(effectCount("TestGirl_Idle_EB.mp3"), 0);
}

TEST_F(IdleTest, SkeletonsWithoutVoicesKeepTheirQueueAndTheActionsTheSceneRunsOnThem) {
    LevelVariant row = TestLevel::row(IdleTick::None);
    row.startVocalDelay = kNoStartVocal;
    row.idle[0].prefix = VoicePrefix::None;  // as Teasing_view's idle skeletons
    TestLevel* scene = bootLevel(row);
    // A 5 s action from outside, used to see whether the idle queue stops or adds actions on the
    // skeleton.
    scene->girl->runAction(stage::DelayTime::create(5.0f));
    step();
    for (int frame = 0; frame < 4 * 60; ++frame) {
        step();
        stage::TrackEntry* current = scene->girl->getCurrent(1);
        ASSERT_NE(current, nullptr);
        ASSERT_NE(current->getNext(), nullptr);
    }
    // After 241 frames, about 4 s, the delay is still running and is the only action. One more
    // second takes it past its end.
    EXPECT_EQ(scene->girl->getNumberOfRunningActions(), 1u);
    advance(1.0f);
    EXPECT_EQ(scene->girl->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(effectCount("TestGirl_Idle.mp3"), 0);  // the file is there, but these idles speak not
}

}  // namespace
}  // namespace game::test
