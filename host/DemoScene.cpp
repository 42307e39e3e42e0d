/*
 * Builds a small scene from three pictures and a caption. DemoLayer::init places them, starts the
 * endless bobbing and registers a touch listener that sends the hand to each touch. A picture that
 * cannot be made is left out and the rest still works.
 */
#include "host/DemoScene.h"

#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace host {

namespace {

struct Picture {
    const char* file;
    float x, y;
};

constexpr Picture kBackground{"Loading_BG.png", 384.0f, 512.0f};
constexpr Picture kBobbing{"Level_1.png", 384.0f, 600.0f};
constexpr Picture kHand{"Common_Indication_Hand.png", 384.0f, 300.0f};
constexpr const char* kCaption = "Lisa & John: tap anywhere";
constexpr float kCaptionSize = 40.0f;
constexpr stage::Vec2 kCaptionAt{384.0f, 840.0f};
constexpr float kBobHeight = 40.0f;
constexpr float kBobSeconds = 0.8f;
constexpr float kHandSeconds = 0.25f;

// Returns nullptr when the sprite cannot be created, so callers that go on to use it must check.
stage::Sprite* place(stage::Node* parent, const Picture& picture, int z) {
    stage::Sprite* sprite = stage::Sprite::create(picture.file);
    if (!sprite) return nullptr;
    sprite->setPosition(picture.x, picture.y);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

DemoLayer* DemoLayer::create() { return stage::createInitialised<DemoLayer>([](DemoLayer& l) { return l.init(); }); }

bool DemoLayer::init() {
    if (!Layer::init()) return false;
    place(this, kBackground, 0);
    if (stage::Sprite* bobbing = place(this, kBobbing, 1)) {
        auto* up = stage::MoveBy::create(kBobSeconds, {0.0f, kBobHeight});
        auto* down = stage::MoveBy::create(kBobSeconds, {0.0f, -kBobHeight});
        // The two moves cancel out, so the picture does not drift: it goes from y 600 to 640 and
        // back in 1.6 seconds, over and over.
        bobbing->runAction(stage::RepeatForever::create(stage::Sequence::create(up, down)));
    }
    if (stage::Label* caption = stage::Label::createWithSystemFont(kCaption, "DejaVu Sans", kCaptionSize)) {
        caption->setPosition(kCaptionAt);
        caption->setTextColor(stage::Color4B::BLACK);
        // The highest z here, so the hand at 2 passes beneath the caption.
        addChild(caption, 3);
    }
    stage::Sprite* hand = place(this, kHand, 2);
    auto* listener = stage::EventListenerTouchOneByOne::create();
    // The hand is captured as a plain pointer. It is a child of the layer the listener is
    // registered with, and may be null.
    listener->onTouchBegan = [hand](stage::Touch* touch, stage::Event*) {
        if (!hand) return false;
        // Ends a move still under way, or it would pull against the new one.
        hand->stopAllActions();
        hand->runAction(stage::MoveTo::create(kHandSeconds, touch->getLocation()));
        return true;
    };
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

stage::Scene* makeDemoScene() {
    stage::Scene* scene = stage::Scene::create();
    if (DemoLayer* layer = DemoLayer::create()) scene->addChild(layer);
    return scene;
}

}  // namespace host
