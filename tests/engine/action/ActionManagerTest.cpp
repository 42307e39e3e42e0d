/*
 * Checks how actions are counted, paused, tagged, stopped and started on nodes, stepping the
 * fixture a set number of frames at a time. The expected numbers rest on 60 frames per second, so
 * 0.1 s is 6 frames and 0.5 s is 30. Where the order of stops matters, RecordingAction writes
 * lines such as "a stop" to the fixture's log, which is cleared just before the calls under test.
 */
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "tests/engine/action/ActionTestSupport.h"

using namespace stage;
using stage::test::ActionTest;
using stage::test::RecordingAction;
using Lines = std::vector<std::string>;

TEST_F(ActionTest, AnActionCountsAsRunningUntilTheFrameItFinishes) {
    Node* node = addNode();
    node->runAction(MoveTo::create(0.1f, {10, 10}));
    node->runAction(Hide::create());
    // Even the instant Hide counts until a frame has run it. The move needs 6 frames, so it is
    // still counted after 1 + 4 and gone after the sixth.
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, PausingFreezesTheActionsANodeHasAndLetsLaterOnesRun) {
    Node* node = addNode();
    node->runAction(MoveBy::create(0.5f, {30, 0}));
    frames(15);
    node->pause();
    node->runAction(FadeOut::create(0.1f));
    frames(30);
    // The move stopped at frame 15 of 30, so x is 30 * 15 / 30 = 15. The fade was added after the
    // pause and ran to its end meanwhile.
    EXPECT_FLOAT_EQ(node->getPositionX(), 15.0f);
    EXPECT_EQ(node->getOpacity(), 0);
    node->resume();
    // The paused frames do not count: the remaining 15 are still to run.
    EXPECT_EQ(framesUntilIdle(node, 100), 15);
    EXPECT_EQ(node->getPositionX(), 30.0f);
}

TEST_F(ActionTest, ActionsOfANodeOffStageWaitUntilItEnters) {
    Node* node = Node::create();
    node->runAction(MoveTo::create(0.1f, {10, 0}));
    frames(20);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene_->addChild(node);
    // The 20 frames spent off stage used up none of the move, which still takes its full 6.
    EXPECT_EQ(framesUntilIdle(node, 100), 6);
}

TEST_F(ActionTest, TagsFindCountAndStopActions) {
    Node* node = addNode();
    auto tagged = [this](const char* name, int tag) {
        Action* action = RecordingAction::create(&log, name, 1.0f);
        action->setTag(tag);
        return action;
    };
    Action* first = node->runAction(tagged("a", 5));
    node->runAction(tagged("b", 5));
    node->runAction(tagged("c", 5));
    node->runAction(tagged("d", 7));
    EXPECT_EQ(node->getActionByTag(5), first);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActionsByTag(5), 3u);
    log.clear();
    node->stopActionByTag(5);
    // One call stops only the first action added with the tag.
    EXPECT_EQ(log, (Lines{"a stop"}));
    node->stopAllActionsByTag(5);
    // The log was not cleared in between, so "a stop" is still the earlier call's line; this call
    // added the other two.
    EXPECT_EQ(log, (Lines{"a stop", "b stop", "c stop"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7)->getTag(), 7);
}

TEST_F(ActionTest, StoppingEverythingStopsEveryRunningActionOnce) {
    Node* one = addNode();
    Node* two = addNode();
    one->runAction(
        Sequence::create(RecordingAction::create(&log, "a", 1.0f), RecordingAction::create(&log, "b", 1.0f)));
    two->runAction(Spawn::create(RecordingAction::create(&log, "c", 1.0f), RecordingAction::create(&log, "d", 2.0f)));
    frames(1);
    log.clear();
    manager().removeAllActions();
    // After one frame the sequence has reached only its first part, so b never started and gets no
    // stop. Both parts of the spawn are running, and each is stopped.
    EXPECT_EQ(log, (Lines{"a stop", "c stop", "d stop"}));
    EXPECT_EQ(one->getNumberOfRunningActions() + two->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnActionThatIsAlreadyRunningIsNotAddedTwice) {
    Node* one = addNode();
    Node* two = addNode();
    auto* move = MoveBy::create(0.1f, {10, 0});
    one->runAction(move);
    // The echo is off just for the refused call, which keeps anything logged about it out of the
    // test output.
    Log::setEchoToStderr(false);
    two->runAction(move);
    Log::setEchoToStderr(true);
    EXPECT_EQ(two->getNumberOfRunningActions(), 0u);
    framesUntilIdle(one, 100);
    EXPECT_EQ(one->getPositionX(), 10.0f);
    two->runAction(move);  // finished, so it may run again
    framesUntilIdle(two, 100);
    EXPECT_EQ(two->getPositionX(), 10.0f);
}

TEST_F(ActionTest, ActionsStartedByAnotherActionStartCountingInTheNextFrame) {
    Node* node = addNode();
    Node* other = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([node, other] {
        node->runAction(MoveBy::create(0.05f, {6, 0}));
        other->runAction(MoveBy::create(0.05f, {6, 0}));
    })));
    // The 0.05 s delay ends on the third frame, and the callback starts both moves in that frame.
    // Neither node may move yet, whether it is the one running the callback or the one added after
    // it.
    frames(3);
    EXPECT_EQ(node->getPositionX(), 0.0f);
    EXPECT_EQ(other->getPositionX(), 0.0f);
    frames(1);
    // One of the move's three frames has passed: 6 / 3 = 2.
    EXPECT_FLOAT_EQ(node->getPositionX(), 2.0f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 2.0f);
    EXPECT_EQ(framesUntilIdle(node, 10), 2);  // the moves end 0.05 s after the callback, to the frame
}
