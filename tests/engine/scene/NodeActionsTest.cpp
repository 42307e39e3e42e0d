// How nodes and their life cycle drive the action manager: entering, pausing, removal, push.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

using namespace stage;

namespace {

// The removal test takes its node's references down to the tree alone, while the tests whose nodes
// stay in the scene let it own them. Tests that use log_ read its order as well as its content.
class NodeActionsTest : public test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        scene_ = boot(Scene::create());
    }
    // Delay, then log the name.
    Sequence* after(float seconds, const std::string& name) {
        // The callback captures this, so the sequence must not outlive the fixture. The name is
        // captured by value because the argument is gone by the time the delay ends.
        return Sequence::create(DelayTime::create(seconds), CallFunc::create([this, name] { log_.push_back(name); }));
    }

    Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(NodeActionsTest, ANodeRemovedMidSequenceStopsItsActionsSafely) {
    Node* parent = Node::create();
    Node* node = Node::create();
    parent->addChild(node);
    scene_->addChild(parent);
    step();  // only the tree holds them now
    // The first callback fires at 0.1 s and destroys the very node that runs it. "late" would be
    // due at 0.2 s, well inside the 0.5 s played, so an empty log shows that the rest of the
    // sequence was dropped.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([parent] { parent->removeFromParent(); }),
                                     DelayTime::create(0.1f), CallFunc::create([this] { log_.push_back("late"); })));
    advance(0.5f);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(NodeActionsTest, ActionsOfANodeNotYetOnStageStartWhenItEnters) {
    Node* node = Node::create();
    // The node has no parent during the next advance, so this reference keeps it alive until the
    // release at the end.
    node->retain();
    node->runAction(MoveBy::create(0.5f, {100, 0}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    advance(1.0f);
    // A full second, twice the length of the move, has passed off stage without using up any of
    // it. After entering, 0.25 s of 0.5 s gives 50 of the 100 points.
    EXPECT_EQ(node->getPositionX(), 0.0f);
    scene_->addChild(node);
    advance(0.25f);
    EXPECT_NEAR(node->getPositionX(), 50.0f, 1e-3f);
    advance(0.25f);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(NodeActionsTest, PauseHoldsTheActionsThereAreAndNotLaterOnes) {
    Node* node = Node::create();
    scene_->addChild(node);
    node->runAction(after(0.1f, "old"));
    advance(0.05f);
    node->pause();
    // "old" has 0.05 s left when the pause comes. "new" is added to the paused node and still
    // runs, so it logs first, and the last 0.05 s after resume() finishes "old".
    node->runAction(after(0.1f, "new"));
    advance(0.5f);
    EXPECT_EQ(log_, (Lines{"new"}));
    node->resume();
    advance(0.05f);
    EXPECT_EQ(log_, (Lines{"new", "old"}));
}

TEST_F(NodeActionsTest, ACoveredSceneKeepsItsActionsUntilItIsBack) {
    Node* node = Node::create();
    scene_->addChild(node);
    node->runAction(after(0.2f, "done"));
    advance(0.1f);
    // Half of the 0.2 s delay is used before the push. The covered second does not count, and the
    // 0.2 s after the pop is more than the 0.1 s that remains.
    Director::getInstance()->pushScene(Scene::create());
    advance(1.0f);
    EXPECT_TRUE(log_.empty());
    Director::getInstance()->popScene();
    advance(0.2f);
    EXPECT_EQ(log_, (Lines{"done"}));
}
