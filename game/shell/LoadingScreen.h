// A loading screen: two looping frame animations and a title whose bar fills in 1.5 s, then, at
// 1.8 s, the level select. Nothing in the game's flow shows it; testers reach it by its class name.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class ProgressTimer;
class Scene;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class LoadingScreen : public stage::Layer {
public:
    static LoadingScreen* create();
    static stage::Scene* createScene();

    bool init() override;
    // The level select replaces this screen at once, without a transition.
    void Redirect();
    void EnabledKeyBack();

    // Touches are taken but change nothing; nor does the back key.
    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    void onTouchesEnded(stage::Touch* touch, stage::Event* event);
    void onKeyReleased(stage::KeyCode, stage::Event*) {}

    stage::ProgressTimer* getProgressBar() const { return progressBar_; }
    stage::EventListenerKeyboard* getKeyListener() const { return keyListener_; }
    const stage::Vec2& getTouchPoint() const { return touchPoint_; }

private:
    // Listeners, kept by the dispatcher; the bar is on the title, kept by the tree.
    stage::EventListenerKeyboard* keyListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Vec2 touchPoint_;
    stage::ProgressTimer* progressBar_ = nullptr;
};

}  // namespace game
