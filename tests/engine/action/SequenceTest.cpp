/*
 * Checks the order and timing of steps in Sequence and Spawn, and what happens when a step removes
 * nodes or stops actions while the sequence runs. Recording actions write starts, progress and
 * stops into a shared log that is mostly compared as a whole, so an extra or missing call shows
 * up. Tracked nodes report their destruction, and those tests drain the autorelease pool by hand
 * so that a node can go before the test ends.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/action/ActionTestSupport.h"

using namespace stage;
using stage::test::ActionTest;
using stage::test::RecordingAction;
using Log = std::vector<std::string>;

namespace {
// Says when it is destroyed, so a test can tell that a node went at the right moment.
class TrackedNode : public Node {
public:
    // The destructor writes the flag, so alive must point to something that outlives the node.
    static TrackedNode* create(bool* alive) {
        auto* node = createAutoreleased<TrackedNode>();
        node->alive_ = alive;
        return node;
    }
    ~TrackedNode() override { *alive_ = false; }

private:
    bool* alive_ = nullptr;
};
}  // namespace

TEST_F(ActionTest, SequenceCarriesLeftoverTimeIntoTheNextStep) {
    Node* node = addNode();
    node->runAction(
        Sequence::create(RecordingAction::create(&log, "a", 0.25f), RecordingAction::create(&log, "b", 0.25f)));
    frames(1, 0.3f);
    // a ends 0.05 s into the frame; b starts in the same frame with those 0.05 s.
    EXPECT_EQ(log, (Log{"a start", "a t=1", "a stop", "b start", "b t=0.2"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1, 0.3f);
    EXPECT_EQ(log.back(), "b stop");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ZeroDurationStepsInARowRunInOneFrame) {
    Node* node = addNode();
    auto call = [this](const char* name) { return CallFunc::create([this, name] { log.push_back(name); }); };
    node->runAction(Sequence::create(call("1"), call("2"), DelayTime::create(0.1f), call("3"), call("4"),
                                     RecordingAction::create(&log, "zero", 0.0f), call("5")));
    frames(1);
    EXPECT_EQ(log, (Log{"1", "2"}));
    frames(5);  // 6 frames of 1/60 s make the 0.1 s delay
    // A step of zero length still gets its start, one update at exactly 1 and its stop.
    EXPECT_EQ(log, (Log{"1", "2", "3", "4", "zero start", "zero t=1", "zero stop", "5"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, CallFuncReceivesTheNodeTheSequenceRunsOn) {
    Node* node = addNode();
    Node* seen = nullptr;
    auto see = [&seen](Node* target) { seen = target; };
    node->runAction(Sequence::create(DelayTime::create(0.01f), CallFuncN::create(see)));
    frames(1);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionTest, SequenceIgnoresNullStepsInBothForms) {
    Node* node = addNode();
    // Nulls are passed both as arguments and inside a vector. The step count below shows that they
    // are dropped and do not stay as empty steps.
    std::vector<FiniteTimeAction*> steps{nullptr, RecordingAction::create(&log, "a", 0.0f), nullptr};
    node->runAction(Sequence::create(nullptr, Sequence::create(steps), nullptr));
    frames(1);
    EXPECT_EQ(log, (Log{"a start", "a t=1", "a stop"}));
    EXPECT_EQ(Sequence::create(steps)->getStepCount(), 1u);
}

TEST_F(ActionTest, StoppingASequenceStopsOnlyTheStepThatRuns) {
    Node* node = addNode();
    node->runAction(Sequence::create(RecordingAction::create(&log, "a", 0.1f), RecordingAction::create(&log, "b", 1.0f),
                                     RecordingAction::create(&log, "c", 1.0f)));
    // 0.1 s goes to a and the other 0.4 s to b, so c has not started and gets no stop below.
    frames(1, 0.5f);
    node->stopAllActions();
    EXPECT_EQ(log, (Log{"a start", "a t=1", "a stop", "b start", "b t=0.4", "b stop"}));
}

TEST_F(ActionTest, SpawnRunsSideBySideAndStopsEachPartWhenItsTimeIsUp) {
    Node* node = addNode();
    node->runAction(Spawn::create(RecordingAction::create(&log, "short", 0.2f),
                                  RecordingAction::create(&log, "long", 0.4f),
                                  RecordingAction::create(&log, "zero", 0.0f)));
    // Spawn starts its parts inside runAction, before a frame has passed, even the one of zero
    // length.
    EXPECT_EQ(log, (Log{"short start", "long start", "zero start"}));
    log.clear();
    frames(1, 0.3f);
    // short ends at 0.2 s and is stopped in this frame, not together with the Spawn; long is at
    // 0.3 / 0.4 = 0.75.
    EXPECT_EQ(log, (Log{"short t=1", "short stop", "long t=0.75", "zero t=1", "zero stop"}));
    log.clear();
    frames(1, 0.3f);
    EXPECT_EQ(log, (Log{"long t=1", "long stop"}));
}

TEST_F(ActionTest, ACallbackMayRemoveItsOwnNodeMidSequence) {
    bool alive = true;
    Node* parent = addNode();
    Node* node = TrackedNode::create(&alive);
    parent->addChild(node);
    // The callback still touches its node after removing it: the node must live until the step is over.
    auto removeThenHide = [](Node* self) {
        self->removeFromParent();
        self->setVisible(false);
    };
    // The step behind the removal must not start, and the action beside the sequence must be
    // stopped without a third update.
    node->runAction(Sequence::create(DelayTime::create(0.05f), CallFuncN::create(removeThenHide),
                                     RecordingAction::create(&log, "after", 1.0f)));
    node->runAction(RecordingAction::create(&log, "beside", 1.0f));
    AutoreleasePool::current().drain();  // from here the parent (and the manager) own the node
    frames(3);  // the delay ends in the third frame and the node goes, its other actions with it
    EXPECT_FALSE(alive);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(log, (Log{"beside start", "beside t=0.0166667", "beside t=0.0333333", "beside stop"}));
    // More frames after the node is gone check that the manager no longer reaches for it or its
    // actions.
    frames(3);
}

TEST_F(ActionTest, ACallbackMayRemoveItsParentOrStopItsOwnActions) {
    bool parentAlive = true;
    bool nodeAlive = true;
    Node* parent = addNode(TrackedNode::create(&parentAlive));
    Node* node = TrackedNode::create(&nodeAlive);
    parent->addChild(node);
    int calls = 0;
    // Stopping from inside the first callback must end the sequence before its second step.
    node->runAction(Sequence::create(CallFunc::create([&] { ++calls; node->stopAllActions(); }),
                                     CallFunc::create([&] { ++calls; })));
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    node->runAction(
        Sequence::create(CallFunc::create([&] { parent->removeFromParent(); }), CallFunc::create([&] { ++calls; })));
    // The parent gets an action of its own, so the frame that removes it also has to drop that
    // action from the manager.
    parent->runAction(DelayTime::create(1.0f));
    // Gives up the pool's hold on both nodes. After the next frame parent and node are dangling,
    // so from there the test reads the flags instead.
    AutoreleasePool::current().drain();
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(parentAlive);
    EXPECT_FALSE(nodeAlive);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionTest, RemoveSelfTakesTheNodeOutWithCleanup) {
    Node* node = addNode();
    Node* child = Node::create();
    node->addChild(child);
    child->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    // Keeps the node alive after it leaves the scene so that its state can still be read.
    RefPtr<Node> keep(node);
    node->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), MoveBy::create(1, {5, 5})));
    // The 0.1 s delay ends in the sixth frame. The cleanup then reaches the child's endless action
    // too, and the MoveBy behind the removal does not run.
    frames(6);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
}

TEST_F(ActionTest, InstantActionsSetStateWhenReached) {
    Node* node = addNode();
    auto* sprite = addNode(Sprite::create());
    // Visibility goes false, true, false, true, so the final Show covers up what the toggles did;
    // the shorter sequence further down is what tests a toggle.
    node->runAction(Sequence::create(Hide::create(), Place::create({7, 8}), ToggleVisibility::create(),
                                     ToggleVisibility::create(), Show::create()));
    sprite->runAction(Sequence::create(FlipX::create(true), FlipY::create(true), FlipY::create(false)));
    frames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());

    node->runAction(Sequence::create(Show::create(), ToggleVisibility::create()));
    frames(1);
    EXPECT_FALSE(node->isVisible());
}
