// The harness's queries and input, as the game tests will lean on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "harness/Harness.h"

using namespace stage;

namespace {

class HarnessTest : public test::Harness {
protected:
    // The game's scene shape: squashed to 0.91 of its height about its bottom centre, one layer.
    Layer* bootSquashedLayer() {
        Scene* scene = Scene::create();
        // The scale works about the anchor, so the bottom edge stays in place and a height of 1000
        // lands at 910 on screen.
        scene->setAnchorPoint({0.5f, 0.0f});
        scene->setScaleY(0.91f);
        Layer* layer = Layer::create();
        scene->addChild(layer);
        boot(scene);
        return layer;
    }
    // Records which sprite a tap lands in, tested in the sprite's own space.
    void listenForHits(Sprite* sprite) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this, sprite](Touch* touch, Event*) {
            // The conversion undoes the scene's squash and the sprite's position together, so the
            // test can use a plain rectangle from zero to the content size.
            Vec2 local = sprite->convertTouchToNodeSpace(touch);
            if (!Rect(Vec2::ZERO, sprite->getContentSize()).containsPoint(local)) return false;
            hits_.push_back(sprite->getFileName());
            return true;
        };
        // A hit is swallowed, so one tap is recorded for one sprite at most; a miss returns false
        // and lets the touch go on.
        listener->setSwallowTouches(true);
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
    }

    std::vector<std::string> hits_;
};

}  // namespace

TEST_F(HarnessTest, TapOnHitsTheNodeThroughTheSceneSquash) {
    Layer* layer = bootSquashedLayer();
    Sprite* low = Sprite::create("pictures/box 40x20.png");
    low->setPosition(100, 50);
    Sprite* high = Sprite::create("pictures/box 10x30.png");
    high->setPosition(600, 1000);  // 910 on screen
    layer->addChild(high);
    layer->addChild(low);
    listenForHits(low);
    listenForHits(high);

    EXPECT_EQ(runningLayer(), layer);
    // The list follows the order in which the children were added, not the order in which they
    // were created.
    EXPECT_EQ(findAll<Sprite>(), (std::vector<Sprite*>{high, low}));
    EXPECT_EQ(findByFile("pictures/box 10x30.png"), high);
    EXPECT_EQ(findByFile("pictures/none.png"), nullptr);
    EXPECT_TRUE(tapOn(high));
    EXPECT_TRUE(tapOn(low));
    // Where the sprite stands unsquashed is empty on screen.
    tap(600, 1000);
    // The last tap adds no hit. Screen height 1000 is about 1099 in the scene's space, some 99
    // above the position of a sprite that is 30 high.
    EXPECT_EQ(hits_, (std::vector<std::string>{"pictures/box 10x30.png", "pictures/box 40x20.png"}));
}

TEST_F(HarnessTest, DragMovesOncePerFrameAndBackSendsTheBackKey) {
    Layer* layer = bootSquashedLayer();
    std::vector<Vec2> moves;
    auto* listener = EventListenerTouchOneByOne::create();
    // The claim is needed, or no moves would be delivered.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchMoved = [&](Touch* touch, Event*) { moves.push_back(touch->getLocation()); };
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener, layer);
    std::vector<KeyCode> keys;
    auto* keyListener = EventListenerKeyboard::create();
    keyListener->onKeyReleased = [&](KeyCode key, Event*) { keys.push_back(key); };
    dispatcher->addEventListenerWithSceneGraphPriority(keyListener, layer);

    // Taking a difference keeps the check independent of frames counted earlier.
    uint64_t before = Director::getInstance()->getTotalFrames();
    drag(0, 0, 40, 80, 4 / 60.0f);
    EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, 4u);
    // Four frames split (40, 80) into steps of (10, 20), and the last move lands exactly on the
    // end point. Locations are in design space, so the squashed layer does not change them.
    EXPECT_EQ(moves, (std::vector<Vec2>{{10, 20}, {20, 40}, {30, 60}, {40, 80}}));
    back();
    EXPECT_EQ(keys, (std::vector<KeyCode>{KeyCode::BACK}));
}
