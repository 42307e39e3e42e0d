// The cross-promotion button: a picture the host supplies, shown once the host asks for it and the
// file is on the device; a tap on it tells the host. Its owner places the picture. It never takes a
// touch from its owner: while empty its picture has no size, and it does not swallow.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class MoreAppBTNCommon : public stage::Layer {
public:
    static MoreAppBTNCommon* create();

    bool init() override;
    // Waits, frame by frame, for the host's flag and picture file, then shows the picture.
    void update(float dt) override;

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    void onTouchesEnded(stage::Touch* touch, stage::Event* event);
    void EnableTouch();
    void DisableTouch();

    stage::Sprite* getPicture() const { return picture_; }

private:
    stage::Sprite* picture_ = nullptr;                           // a child, kept by the tree
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;  // kept by the dispatcher
    stage::Vec2 touchPoint_;
};

}  // namespace game
