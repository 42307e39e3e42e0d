/*
 * Checks when timers fire by numbering frames: each test schedules callbacks that note the current
 * frame number, runs some frames and compares the list. The number is raised before each step, so
 * a callback sees the number of its own frame. Where two timers share the list, one of them writes
 * negative numbers to stay apart. The last tests go past nodes, posting tasks from several threads
 * and feeding the director overlong frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

using namespace stage;

namespace {

class SchedulerTest : public test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        scene_ = boot(Scene::create());
        node_ = Node::create();
        scene_->addChild(node_);
    }

    // The frame numbers (from 1) on which a callback fired.
    std::vector<int> firedOn_;
    int frame_ = 0;
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            step();
        }
    }
    Node::ScheduleCallback record() {
        return [this](float) { firedOn_.push_back(frame_); };
    }

    Scene* scene_ = nullptr;
    Node* node_ = nullptr;
};

}  // namespace

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    struct Case {
        const char* what;
        float interval;
        // Counts the firings after the first, so 2 gives three in all: frames 2, 4 and 6.
        unsigned repeat;
        // When above zero it stands in for the first interval. With a delay of 1 frame and an
        // interval of 4, the timer fires on frames 1 and 5.
        float delay;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"every frame", 0.0f, kRepeatForever, 0.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"every 3 frames", 3 / 60.0f, kRepeatForever, 0.0f, {3, 6, 9}},
        {"twice more after the first", 2 / 60.0f, 2, 0.0f, {2, 4, 6}},
        {"delay, then the interval", 4 / 60.0f, 1, 1 / 60.0f, {1, 5}},
        {"faster than the frame fires each period", 1 / 120.0f, kRepeatForever, 0.0f,
         {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}},
    };
    // The node and the key are shared by all cases, so each one ends by unscheduling its timer;
    // otherwise the next would inherit the elapsed time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        firedOn_.clear();
        frame_ = 0;
        node_->schedule(record(), c.interval, c.repeat, c.delay, "timer");
        run(10);
        node_->unschedule("timer");
        EXPECT_EQ(firedOn_, c.frames);
    }
}

TEST_F(SchedulerTest, OneSecondIsSixtyFrames) {
    node_->scheduleOnce(record(), 1.0f, "once");
    node_->schedule([this](float) { firedOn_.push_back(-frame_); }, 0.5f, "half");
    run(120);
    // On frame 60 both timers are due, and the one scheduled first fires first.
    EXPECT_EQ(firedOn_, (std::vector<int>{-30, 60, -60, -90, -120}));
    EXPECT_FALSE(node_->isScheduled("once"));
}

TEST_F(SchedulerTest, ReschedulingAOneShotCountsTheNewDelayFromNow) {
    node_->scheduleOnce(record(), 10 / 60.0f, "once");
    run(6);
    node_->scheduleOnce(record(), 10 / 60.0f, "once");
    run(20);
    // Scheduling again on frame 6 restarts the full 10 frames and replaces the old timer, so
    // nothing fires on frame 10.
    EXPECT_EQ(firedOn_, (std::vector<int>{16}));
}

TEST_F(SchedulerTest, ReschedulingARepeatingTimerKeepsItsElapsedTimeAndTakesTheNewInterval) {
    node_->schedule(record(), 10 / 60.0f, "repeat");
    run(4);
    node_->schedule(record(), 6 / 60.0f, "repeat");
    run(20);
    // 4 frames were already counted: the first period ends on frame 6, then every 6.
    EXPECT_EQ(firedOn_, (std::vector<int>{6, 12, 18, 24}));
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleItselfAndScheduleOthers) {
    int selfCalls = 0;
    node_->schedule(
        [&](float) {
            ++selfCalls;
            node_->unschedule("self");
            // The new timer starts counting on the frame after this one, so its 2 frames end on
            // frame 3.
            node_->scheduleOnce(record(), 2 / 60.0f, "other");
        },
        "self");
    // One that re-schedules its own key as a one-shot from inside its last call.
    int chainCalls = 0;
    node_->scheduleOnce(
        [&](float) {
            // The key is reused while its finished one-shot is still in its call. The new timer
            // must survive the clean-up of the old one, and it makes the second and last call on
            // frame 2.
            if (++chainCalls < 3) node_->scheduleOnce([&](float) { ++chainCalls; }, 1 / 60.0f, "chain");
        },
        1 / 60.0f, "chain");
    run(5);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(firedOn_, (std::vector<int>{3}));
    EXPECT_EQ(chainCalls, 2);
}

TEST_F(SchedulerTest, TimersOfANodeNotYetOnStageStartWhenItEnters) {
    Node* later = Node::create();
    later->scheduleOnce(record(), 3 / 60.0f, "once");
    later->scheduleUpdate();
    run(10);
    EXPECT_TRUE(firedOn_.empty());
    scene_->addChild(later);
    run(3);
    // The 10 frames off stage do not count: 10 + 3 = 13.
    EXPECT_EQ(firedOn_, (std::vector<int>{13}));
}

TEST_F(SchedulerTest, PauseHoldsTheTimersThereAreAndNotTheOnesAddedLater) {
    node_->scheduleOnce(record(), 4 / 60.0f, "old");
    run(2);
    node_->pause();
    node_->scheduleOnce([this](float) { firedOn_.push_back(-frame_); }, 2 / 60.0f, "new");
    run(5);
    EXPECT_EQ(firedOn_, (std::vector<int>{-4}));
    node_->resume();
    // Resumed after frame 7 with 2 frames left, the old timer fires on frame 9.
    run(3);
    // The old one had 2 frames left when paused.
    EXPECT_EQ(firedOn_, (std::vector<int>{-4, 9}));
}

TEST_F(SchedulerTest, PostedTasksRunInOrderAtTheNextFrameEvenWhenPausedAndFromOtherThreads) {
    Director* director = Director::getInstance();
    Scheduler* scheduler = director->getScheduler();
    std::vector<int> order;
    director->pause();
    scheduler->runOnFrameThread([&] {
        order.push_back(0);
        // A task posted by a running task waits a frame, so a task that keeps posting cannot hold
        // up the current one.
        scheduler->runOnFrameThread([&] { order.push_back(99); });  // waits for the frame after
    });
    std::vector<std::thread> threads;
    for (int t = 1; t <= 4; ++t)
        threads.emplace_back([&, t] {
            // The threads only post. The vector needs no lock, because the tasks themselves run on
            // the frame thread. Each value encodes its source: 2037 is task 37 of thread 2.
            for (int i = 0; i < 100; ++i) scheduler->runOnFrameThread([&, t, i] { order.push_back(t * 1000 + i); });
        });
    // Joining first makes sure that all 400 posts are queued before the frame that must run them.
    for (auto& thread : threads) thread.join();
    EXPECT_TRUE(order.empty());
    step();
    ASSERT_EQ(order.size(), 401u);
    EXPECT_EQ(order.front(), 0);
    // Each thread's tasks keep their order.
    for (int t = 1; t <= 4; ++t) {
        int last = -1;
        for (int value : order)
            if (value / 1000 == t) {
                EXPECT_GT(value % 1000, last);
                last = value % 1000;
            }
    }
    step();
    EXPECT_EQ(order.back(), 99);
}

// Each tick of 5 s counts as 0.1 s, so a delay of 0.25 s is reached on the third tick, at 0.3 s.
// The frame number is raised by hand because run() does not take a time.
TEST_F(SchedulerTest, ALongFrameCountsAsATenthOfASecond) {
    node_->scheduleOnce(record(), 0.25f, "once");
    ++frame_;
    Director::getInstance()->tick(5.0f);
    ++frame_;
    Director::getInstance()->tick(5.0f);
    EXPECT_TRUE(firedOn_.empty());
    ++frame_;
    Director::getInstance()->tick(5.0f);
    EXPECT_EQ(firedOn_, (std::vector<int>{3}));
}
