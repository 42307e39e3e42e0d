/*
 * Checks how Repeat and RepeatForever restart an inner action, by counting callbacks and reading
 * the start, update and stop entries of a recording action. Time is fed by hand, so the expected
 * counts follow from frame length times frame count. The cases cover leftover time, zero-length
 * rounds, a count of zero and counts that mean no end.
 */
#include "engine/action/Actions.h"
#include "tests/engine/action/ActionTestSupport.h"

using namespace stage;
using stage::test::ActionTest;
using stage::test::RecordingAction;
using Log = std::vector<std::string>;

TEST_F(ActionTest, RepeatRestartsTheSameInnerActionExactlyNTimes) {
    int calls = 0;
    Node* node = addNode();
    auto* round = Sequence::create(RecordingAction::create(&log, "a", 0.1f), CallFunc::create([&calls] { ++calls; }));
    node->runAction(Repeat::create(round, 3));
    // Three rounds of 0.1 s make 0.3 s, or 18 frames of 1/60 s; no frame is lost between rounds.
    EXPECT_EQ(framesUntilIdle(node, 100), 18);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a start"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a t=1"), 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a stop"), 3);
}

TEST_F(ActionTest, RepeatCarriesLeftoverTimeIntoTheNextRound) {
    Node* node = addNode();
    node->runAction(Repeat::create(RecordingAction::create(&log, "a", 0.25f), 2));
    // 0.25 s ends the first round, and the remaining 0.05 s is 0.2 of the second.
    frames(1, 0.3f);
    EXPECT_EQ(log, (Log{"a start", "a t=1", "a stop", "a start", "a t=0.2"}));
}

TEST_F(ActionTest, TheTwoLargestRepeatCountsRunForTheLifeOfTheNode) {
    // 0.05 s times either count is over 200 million seconds, where neighbouring floats lie 16 s
    // apart, so a 0.1 s frame would vanish if the elapsed total were kept as a float.
    for (unsigned times : {4294967294u, 4294967295u}) {
        SCOPED_TRACE(times);
        int calls = 0;
        Node* node = addNode();
        auto* round = Sequence::create(DelayTime::create(0.05f), CallFunc::create([&calls] { ++calls; }));
        node->runAction(Repeat::create(round, times));
        frames(10000, 0.1f);
        EXPECT_EQ(calls, 20000);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // The callback refers to calls, which ends with this pass of the loop, so the action has
        // to go first.
        node->stopAllActions();
    }
}

TEST_F(ActionTest, ZeroDurationRoundsRunAllAtOnceOrOncePerFrameForEver) {
    int counted = 0, forever = 0, foreverByCount = 0, pairs = 0;
    Node* node = addNode();
    // A finite count of zero-length rounds is worked off in one frame. The endless ones get one
    // round per frame, since running them to their end within a frame would never return.
    node->runAction(Repeat::create(CallFunc::create([&] { ++counted; }), 3));
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++forever; })));
    node->runAction(Repeat::create(CallFunc::create([&] { ++foreverByCount; }), kRepeatForever));
    auto countPair = [&] { ++pairs; };
    node->runAction(RepeatForever::create(Sequence::create(CallFunc::create(countPair), CallFunc::create(countPair))));
    frames(1);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    frames(4);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(forever, 5);
    EXPECT_EQ(foreverByCount, 5);
    EXPECT_EQ(pairs, 10);
}

TEST_F(ActionTest, RepeatOfZeroTimesDoesNothing) {
    Node* node = addNode();
    node->runAction(Repeat::create(RecordingAction::create(&log, "a", 0.1f), 0));
    EXPECT_EQ(framesUntilIdle(node, 10), 1);
    // The inner action is neither started nor stopped, yet the Repeat itself takes one frame to
    // finish.
    EXPECT_TRUE(log.empty());
}

TEST_F(ActionTest, AnEndlessRepeatInsideASequenceKeepsTheSequenceGoing) {
    int before = 0, rounds = 0, after = 0;
    Node* node = addNode();
    node->runAction(Sequence::create(CallFunc::create([&] { ++before; }),
                                     RepeatForever::create(Sequence::create(DelayTime::create(0.5f),
                                                                            CallFunc::create([&] { ++rounds; }))),
                                     CallFunc::create([&] { ++after; })));
    // 10 s hold 20 rounds of 0.5 s, and the step behind the endless one is not reached.
    frames(100, 0.1f);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}
