/*
 * Sends touches and keys through the dispatcher and checks which listeners hear them, in what
 * order and for how long. The helpers build listeners that log each phase, place nodes on the
 * running scene and play a whole touch of down, move and up. Claiming a touch when it begins is
 * what entitles a listener to its later phases. The tests therefore disable, pause or remove
 * listeners between those phases, or from inside a handler, and read the log to see whether the
 * claim survived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

using namespace stage;

namespace {

class EventDispatcherTest : public test::Harness {
protected:
    // The base set-up comes first, before boot puts a scene on stage. The scene pointer is
    // borrowed and is renewed for each test.
    void SetUp() override {
        Harness::SetUp();
        scene_ = boot(Scene::create());
    }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    // A listener that logs "name:phase" and claims the touch when `claims`.
    EventListenerTouchOneByOne* listen(const std::string& name, bool claims, bool swallows, Node* node = nullptr) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The handlers run long after this method has returned, so they copy the name and the
        // claim flag.
        listener->onTouchBegan = [this, name, claims](Touch*, Event*) {
            log_.push_back(name + ":began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log_.push_back(name + ":moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log_.push_back(name + ":ended"); };
        // Without a node the listener is returned unregistered, so that the caller can add it with
        // a fixed priority instead.
        if (node)
            dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    // Without a parent the node goes under the running scene. Among siblings of equal z the later
    // one is drawn in front and so hears touches first.
    Node* nodeAt(int z, Node* parent = nullptr) {
        Node* node = Node::create();
        (parent ? parent : scene_)->addChild(node, z);
        return node;
    }
    void touch() {
        down(10, 10);
        move(20, 20);
        up(20, 20);
    }

    Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(EventDispatcherTest, FrontListenersHearFirstAndASwallowingClaimStopsTheRest) {
    Node* back = nodeAt(0);
    Node* front = nodeAt(1);
    Node* inner = nodeAt(-1, front);  // drawn before front, after back
    listen("back", true, false, back);
    listen("inner", true, false, inner);
    // Swallowing takes effect only together with a claim. This listener declines, so the touch
    // goes on to the others, and it hears no later phases itself.
    auto* frontListener = listen("front", false, true, front);  // swallows, but claims nothing
    touch();
    EXPECT_EQ(log_, (Lines{"front:began", "inner:began", "back:began", "inner:moved", "back:moved", "inner:ended",
                         "back:ended"}));

    log_.clear();
    // Now the same listener claims and swallows, so the two behind it hear nothing, not even the
    // beginning.
    frontListener->onTouchBegan = [this](Touch*, Event*) {
        log_.push_back("front:began");
        return true;
    };
    touch();
    EXPECT_EQ(log_, (Lines{"front:began", "front:moved", "front:ended"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesStandBeforeAndAfterTheSceneGraph) {
    listen("node", true, false, nodeAt(0));
    // Negative priorities come before node listeners and positive ones after, lowest number first.
    // They are added out of order to show that the number decides: -10, -5, the node, then 5.
    dispatcher().addEventListenerWithFixedPriority(listen("late", true, false), 5);
    dispatcher().addEventListenerWithFixedPriority(listen("early", true, false), -5);
    dispatcher().addEventListenerWithFixedPriority(listen("earliest", true, false), -10);
    down(1, 1);
    EXPECT_EQ(log_, (Lines{"earliest:began", "early:began", "node:began", "late:began"}));
}

TEST_F(EventDispatcherTest, AListenerDisabledOrPausedDuringATouchHearsNoMoreOfIt) {
    Node* a = nodeAt(0);
    Node* b = nodeAt(0);
    auto* disabled = listen("a", true, false, a);
    listen("b", true, false, b);
    down(10, 10);
    disabled->setEnabled(false);
    b->pause();
    move(11, 11);
    disabled->setEnabled(true);
    b->resume();
    up(12, 12);
    // The move arrives while both are off and the end after both are on again, yet neither is
    // heard: switching back on does not restore a lost claim.
    EXPECT_EQ(log_, (Lines{"b:began", "a:began"}));
    // The next touch is heard again.
    log_.clear();
    touch();
    // Two listeners times three phases.
    EXPECT_EQ(log_.size(), 6u);
}

TEST_F(EventDispatcherTest, AListenerSwitchedOffOnlyBetweenTwoEventsOfATouchHearsNoMoreOfItEither) {
    Node* a = nodeAt(0);
    Node* b = nodeAt(0);
    Node* c = nodeAt(0);
    auto* disabled = listen("a", true, false, a);
    listen("b", true, false, b);
    // c switches itself off as it claims the touch, as a scene busy for a while after a tap does.
    auto* self = listen("c", true, false, c);
    // The handler claims the touch but has already switched its listener off, and the claim is
    // lost just the same.
    self->onTouchBegan = [this, self](Touch*, Event*) {
        log_.push_back("c:began");
        self->setEnabled(false);
        return true;
    };
    down(10, 10);
    disabled->setEnabled(false);
    disabled->setEnabled(true);
    b->pause();
    b->resume();
    // All three are on again before the next event arrives. A dispatcher that looked at their
    // state only when delivering an event would miss the gap, so switching off itself has to end
    // the claim.
    self->setEnabled(true);
    move(11, 11);
    up(12, 12);
    EXPECT_EQ(log_, (Lines{"c:began", "b:began", "a:began"}));
    // The next touch is heard again.
    log_.clear();
    // The earlier handler would switch the listener off again, so it is replaced before the check
    // of three listeners times three phases.
    self->onTouchBegan = [this](Touch*, Event*) {
        log_.push_back("c:began");
        return true;
    };
    touch();
    EXPECT_EQ(log_.size(), 9u);
}

TEST_F(EventDispatcherTest, ListenersMayBeRemovedWhileATouchIsDispatched) {
    Node* a = nodeAt(0);
    Node* b = nodeAt(1);
    auto* self = listen("a", true, false, a);
    auto* other = listen("b", true, false, b);
    // b removes a during began: a hears nothing of this touch. a's own handler removes itself later.
    other->onTouchBegan = [&](Touch*, Event*) {
        log_.push_back("b:began");
        // The node at z 1 is in front and hears first, so this removal happens before the other
        // listener's turn in the same dispatch.
        dispatcher().removeEventListener(self);
        return true;
    };
    other->onTouchMoved = [&](Touch*, Event*) {
        log_.push_back("b:moved");
        // The closure now running belongs to the listener being removed, so the listener has to
        // stay alive until the handler returns. The end of the touch then finds nobody.
        dispatcher().removeEventListener(other);  // its own
    };
    touch();
    EXPECT_EQ(log_, (Lines{"b:began", "b:moved"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveItsOwnNodeFromTheScene) {
    Node* node = nodeAt(0);
    step();  // the tree is the only owner now
    auto* listener = listen("n", true, false, node);
    listener->onTouchBegan = [&](Touch*, Event* event) {
        // This drops the tree's reference, the last owner, while the node's own handler is
        // running. The node and its listener must therefore last until the dispatch is over.
        event->getCurrentTarget()->removeFromParent();
        return true;
    };
    touch();
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
    // The listener left together with its node, without a call to remove it.
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, NodesOffStageOrPausedHearNothingButNewListenersOfAPausedNodeDo) {
    Node* offStage = Node::create();
    listen("off", true, false, offStage);
    Node* paused = nodeAt(0);
    listen("old", true, false, paused);
    // Pausing covers the listeners the node has at this moment; one added afterwards starts
    // active.
    paused->pause();
    listen("new", true, false, paused);
    down(1, 1);
    EXPECT_EQ(log_, (Lines{"new:began"}));
}

TEST_F(EventDispatcherTest, TheGlobalSwitchStopsTouchesAndKeys) {
    listen("n", true, false, nodeAt(0));
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode key, Event*) { log_.push_back(key == KeyCode::BACK ? "back" : "key"); };
    dispatcher().addEventListenerWithSceneGraphPriority(keys, scene_);

    dispatcher().setEnabled(false);
    touch();
    back();
    EXPECT_TRUE(log_.empty());

    // A touch that began while on is heard again once the switch is back on.
    dispatcher().setEnabled(true);
    down(1, 1);
    // The global switch differs from disabling one listener: the move is lost, but the claim is
    // kept, so the end of the touch still arrives.
    dispatcher().setEnabled(false);
    move(2, 2);
    dispatcher().setEnabled(true);
    up(3, 3);
    back();
    EXPECT_EQ(log_, (Lines{"n:began", "n:ended", "back"}));
}

TEST_F(EventDispatcherTest, OneTouchAtATimeWithPreviousAndStartLocations) {
    auto* listener = listen("n", true, false, nodeAt(0));
    std::vector<Vec2> seen;
    listener->onTouchMoved = [&](Touch* touch, Event*) {
        // Each move overwrites the list, so it holds the last one delivered.
        seen = {touch->getLocation(), touch->getPreviousLocation(), touch->getStartLocation(), touch->getDelta()};
    };
    down(10, 10);
    dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Began, 1, {500, 500});  // a second finger
    move(15, 12);
    move(20, 30);
    dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Moved, 1, {600, 600});
    // The delta is (20 - 15, 30 - 12) = (5, 18). The second finger's move to (600, 600) left no
    // trace.
    EXPECT_EQ(seen, (std::vector<Vec2>{{20, 30}, {15, 12}, {10, 10}, {5, 18}}));
    // The second finger's beginning was not offered to a listener already busy with a touch. Moves
    // are missing here because the replaced handler does not log.
    EXPECT_EQ(log_, (Lines{"n:began"}));
}
