/*
 * Builds small node trees and checks draw order, bounding boxes, coordinate conversion, colour
 * cascade, life cycle and removal. Geometry tests read results straight from the nodes, while life
 * cycle tests need a scene started with boot() and frames run with step(). Removal tests depend on
 * who still holds a node: the tree, a RefPtr or an explicit retain(). Expected numbers are worked
 * out for a design frame of 768 × 1024 with y pointing up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"

using namespace stage;

namespace {

class NodeTest : public test::Harness {};

// Nodes without a name are left out, so a test names just the nodes whose order it wants to
// compare.
std::vector<std::string> namesInDrawOrder(Node* root) {
    std::vector<std::string> names;
    root->forEachInDrawOrder([&](Node* node) {
        if (!node->getName().empty()) names.push_back(node->getName());
    });
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Compares the lower left corner and the size with a small tolerance, since rotation and scaling
// leave rounding errors in the floats.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3f);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

}  // namespace

TEST_F(NodeTest, ChildrenOrderByLocalZThenArrival) {
    Node* root = named("root");
    root->addChild(named("b0"), 0);
    root->addChild(named("front"), 5);
    root->addChild(named("behind"), -1);
    root->addChild(named("b1"), 0);
    Node* lifted = named("lifted");
    // With local z -100 this node would draw first of all if global z were ignored. It stays at
    // the front of the child list, yet comes last in the draw order.
    root->addChild(lifted, -100);
    // Global z leaves the siblings as they are, and lifts the node above all of global z 0.
    lifted->setGlobalZOrder(1.0f);
    EXPECT_EQ(root->getChildren().front(), lifted);
    // Children with negative local z come before their parent, which is why "behind" precedes
    // "root". The two at z 0 keep the order in which they were added.
    EXPECT_EQ(namesInDrawOrder(root), (std::vector<std::string>{"behind", "root", "b0", "b1", "front", "lifted"}));

    // A new local z gives a new arrival: last among its equals. The same z changes nothing.
    root->getChildByName("b0")->setLocalZOrder(5);
    root->getChildByName("b1")->setLocalZOrder(0);
    EXPECT_EQ(namesInDrawOrder(root), (std::vector<std::string>{"behind", "root", "b1", "front", "b0", "lifted"}));
    // reorderChild always re-arrives, even at the same z.
    root->reorderChild(root->getChildByName("front"), 5);
    EXPECT_EQ(namesInDrawOrder(root), (std::vector<std::string>{"behind", "root", "b1", "b0", "front", "lifted"}));
}

TEST_F(NodeTest, VisitDrawsInTheSameOrderAsTheTreeWalk) {
    auto renderer = std::make_unique<test::RecordingRenderer>();
    // The plain pointer is taken before the move, because ownership then passes to the director
    // and the unique_ptr is left empty.
    test::RecordingRenderer* recorder = renderer.get();
    Director::getInstance()->setRenderer(std::move(renderer));
    Scene* scene = boot(Scene::create());
    // Colour layers submit their colour; the red channel tells them apart.
    for (auto [red, z] : {std::pair{10, 2}, {20, -1}, {30, 2}, {40, 0}})
        scene->addChild(ColorLayer::create(Color4B(static_cast<uint8_t>(red), 0, 0, 255)), z);
    step();
    std::vector<int> reds;
    // Each layer is one colour throughout, so its first vertex is enough to identify it. Comparing
    // the whole list also shows that the scene itself submits no draw.
    for (const auto& draw : recorder->lastFrame()) reds.push_back(draw.vertices[0].color.r);
    EXPECT_EQ(reds, (std::vector<int>{20, 40, 10, 30}));
}

TEST_F(NodeTest, BoundingBoxUnderScaleRotationAndAnchor) {
    struct Case {
        const char* what;
        float scaleX, scaleY, rotation;
        Vec2 anchor;
        Rect box;
    };
    // A 100 × 50 node at (200, 300).
    const Case cases[] = {
        {"plain, centred", 1, 1, 0, {0.5f, 0.5f}, {150, 275, 100, 50}},
        {"bottom-left anchor", 1, 1, 0, {0, 0}, {200, 300, 100, 50}},
        {"mirrored in x", -1, 1, 0, {0.5f, 0.5f}, {150, 275, 100, 50}},
        {"mirrored about a corner", -1, -2, 0, {0, 0}, {100, 200, 100, 100}},
        {"doubled", 2, 2, 0, {0.5f, 0.5f}, {100, 250, 200, 100}},
        {"quarter turn clockwise", 1, 1, 90, {0.5f, 0.5f}, {175, 250, 50, 100}},
        {"quarter turn about a corner", 1, 1, 90, {0, 0}, {200, 200, 50, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = Node::create();
        node->setContentSize(Size(100, 50));
        node->setAnchorPoint(c.anchor);
        node->setPosition(200, 300);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectRect(node->getBoundingBox(), c.box);
        // The anchor lands on the position whatever the scale and rotation, so the box must
        // contain that point. With a corner anchor it lies on the edge of the box.
        EXPECT_TRUE(node->getBoundingBox().containsPoint({200, 300}));
    }
}

TEST_F(NodeTest, ZeroScaleGivesAnEmptyBoxAndHiddenKeepsItsBox) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 300);
    node->setRotation(30);
    // With no width the node collapses to a slanted line. Its box must count as empty instead of
    // spanning the line's extent, and it must not contain even the anchor's own position.
    node->setScaleX(0);
    EXPECT_TRUE(node->getBoundingBox().isEmpty());
    EXPECT_FALSE(node->getBoundingBox().containsPoint({200, 300}));

    // Sets both axes, so the zero in x is undone as well and the box can be compared with the
    // plain, centred one.
    node->setScale(1);
    node->setRotation(0);
    node->setVisible(false);
    expectRect(node->getBoundingBox(), {150, 275, 100, 50});
    // Edges are inside.
    EXPECT_TRUE(node->getBoundingBox().containsPoint({250, 325}));
}

TEST_F(NodeTest, LayersAndScenesArePlacedByTheirCornerAndScaleAboutTheirAnchor) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    expectRect(layer->getBoundingBox(), {0, 0, 768, 1024});
    layer->setPosition(10, 20);
    layer->setScale(0.5f);
    // The position places the unscaled corner, and scaling then pulls the edges in towards the
    // centre. Half of the lost width is (768 - 384) / 2 = 192, and half of the lost height is
    // (1024 - 512) / 2 = 256.
    expectRect(layer->getBoundingBox(), {10 + 192, 20 + 256, 384, 512});

    Scene* scene = Scene::create();
    // The anchor sits on the bottom edge, so squashing in y lowers the top and leaves the bottom
    // at 0. With x unscaled, the horizontal anchor has no effect here.
    scene->setAnchorPoint({0.5f, 0.0f});
    scene->setScaleY(0.91f);
    expectRect(scene->getBoundingBox(), {0, 0, 768, 1024 * 0.91f});

    // An ordinary node with the same settings puts its anchor on the position.
    Node* node = Node::create();
    node->setContentSize(Size(768, 1024));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(10, 20);
    expectRect(node->getBoundingBox(), {10 - 384, 20 - 512, 768, 1024});
}

TEST_F(NodeTest, ConversionsGoThroughEveryAncestorIncludingTheSceneSquash) {
    // Half-size window: view pixels are half the design frame.
    Director* director = Director::getInstance();
    director->setFrameSize(384, 512);
    Scene* scene = boot(Scene::create());
    scene->setAnchorPoint({0.5f, 0.0f});
    scene->setScaleY(0.91f);
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Node* child = Node::create();
    child->setContentSize(Size(40, 40));
    child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    child->setPosition(384, 1000);
    child->setRotation(90);
    layer->addChild(child);

    // Converts the child's anchor point, so neither its size nor its rotation affects the result.
    // The scene scales y about its bottom edge: 1000 × 0.91 = 910, while x stays at 384.
    Vec2 world = child->convertToWorldSpaceAR(Vec2::ZERO);
    EXPECT_NEAR(world.x, 384, 1e-3f);
    EXPECT_NEAR(world.y, 910, 1e-3f);
    // View coordinates run top down at half size: x is 384 / 2 = 192 and y is (1024 - 910) / 2 =
    // 57. Converting back must give the starting point.
    Vec2 view = director->convertToUI(world);
    EXPECT_NEAR(view.x, 192, 1e-3f);
    EXPECT_NEAR(view.y, (1024 - 910) / 2.0f, 1e-3f);
    Vec2 back = director->convertToGL(view);
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);

    // Turned a quarter clockwise, the child's y axis points right on screen.
    Vec2 inChild = child->convertToNodeSpaceAR(world + Vec2{10, 0});
    EXPECT_NEAR(inChild.x, 0, 1e-3f);
    EXPECT_NEAR(inChild.y, 10, 1e-3f);
    // Up on screen is squashed: 9.1 design points up is 10 in the layer.
    Vec2 inLayer = layer->convertToNodeSpace(world + Vec2{0, 9.1f});
    EXPECT_NEAR(inLayer.y, 1010, 1e-2f);
}

TEST_F(NodeTest, OpacityIsExactStateAndCascadesOnlyWhenTurnedOn) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    // Each value must read back exactly as set, including neighbours such as 254 and 253, which a
    // lossy conversion could merge.
    for (int value : {255, 254, 253, 252, 150, 100, 0}) {
        parent->setOpacity(static_cast<uint8_t>(value));
        EXPECT_EQ(parent->getOpacity(), value);
    }
    parent->setOpacity(128);
    child->setOpacity(200);
    parent->setColor(Color3B(128, 255, 0));
    // Without cascading, the child shows its own opacity and colour although the parent is half
    // transparent and tinted.
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Opacities multiply as fractions of 255 in whole numbers: 200 × 128 / 255 is 100.39, cut to
    // 100.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getOpacity(), 200);  // its own state is untouched
    // The child is white, so multiplying by the parent's colour gives that colour unchanged.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 0));
    Node* late = Node::create();
    parent->addChild(late);
    // A child added after cascading was turned on picks it up at once: its own 255 × 128 / 255 is
    // 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
}

TEST_F(NodeTest, EnterAndExitFollowTheSceneRecursively) {
    Scene* scene = Scene::create();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Being attached to a scene is not enough: nodes run once the scene itself has been started.
    EXPECT_FALSE(child->isRunning());
    boot(scene);
    EXPECT_TRUE(child->isRunning());
    EXPECT_TRUE(child->isTransitionFinished());
    Node* late = Node::create();
    child->addChild(late);
    // Adding to a running node enters the new child immediately, with no frame in between.
    EXPECT_TRUE(late->isRunning());

    // Removal gives up the tree's reference, so this one keeps the subtree alive until it is added
    // again.
    parent->retain();
    // Without cleanup the subtree still exits, down to the grandchild, but it can go back into the
    // scene and enter again.
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(parent->isRunning());
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(parent->getParent(), nullptr);
    scene->addChild(parent);
    EXPECT_TRUE(late->isRunning());
    parent->release();
}

TEST_F(NodeTest, RemovingWithCleanupStopsTimersAndListenersOfTheWholeSubtree) {
    Scene* scene = boot(Scene::create());
    Node* parent = Node::create();
    RefPtr<Node> child = Node::create();  // kept to look at after removal
    parent->addChild(child.get());
    scene->addChild(parent);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    RefPtr<EventListenerKeyboard> listener = EventListenerKeyboard::create();
    int keys = 0;
    listener->onKeyReleased = [&](KeyCode, Event*) { ++keys; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener.get(), child.get());
    step();
    // Shows that the timer was live before the removal, so the unchanged count afterwards means
    // something.
    EXPECT_EQ(ticks, 1);

    parent->removeFromParent();
    // A surviving timer would bring the count to 4 in these three frames. The child is still alive
    // through its RefPtr, so the timer has to stop because of the cleanup and not because its
    // target is gone.
    step(3);
    back();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(keys, 0);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_FALSE(listener->isRegistered());
}

TEST_F(NodeTest, ATimerMayRemoveItsOwnParent) {
    Scene* scene = boot(Scene::create());
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    step();  // only the tree holds them now: removing the parent destroys it
    int calls = 0;
    // The child pointer is captured by value, and the callback must not run again after the
    // removal: getParent() would then be null and the node destroyed.
    child->schedule(
        [&, child](float) {
            ++calls;
            child->getParent()->removeFromParent();
            // Still alive here: the scheduler holds it while calling.
            EXPECT_EQ(child->getParent(), nullptr);
            EXPECT_FALSE(child->isRunning());
        },
        "remove parent");
    // The first of these frames makes the call and the other two would repeat it if the timer had
    // outlived the removal.
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TheChildAddedObserverSeesEveryAddition) {
    std::vector<std::pair<Node*, Node*>> seen;
    // The observer is set for the Node class, not for one node, and receives the parent first. It
    // is installed before the first addition so that none is missed.
    Node::setChildAddedObserver([&](Node* parent, Node* child) { seen.emplace_back(parent, child); });
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 3, 77);
    // Stops the test here if the count is wrong, since the next line reads the first element.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(parent, child));
    EXPECT_EQ(child->getTag(), 77);
    EXPECT_EQ(parent->getChildByTag(77), child);
}
