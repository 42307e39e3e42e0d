// Tells the player a newer version is out: "Yes" opens the store page, "No" only closes. The level
// select puts it up at most once a run; while it stands it takes every touch.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class UpdateAppPopup : public stage::Layer {
public:
    static UpdateAppPopup* create();

    bool init() override;
    // The popup picture with its title, message and buttons.
    void Create_PlayArea();
    // The picture drops into place and its parts pop in.
    void PauseMethod();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    void onTouchesEnded(stage::Touch* touch, stage::Event* event);
    void Touch_Enable();
    // The back key does nothing here; its listener comes on a second in.
    void onKeyReleased(stage::KeyCode, stage::Event*) {}
    void EnabledKeyBack();

    stage::EventListenerKeyboard* getKeyListener() const { return keyListener_; }

    stage::Sprite* getPicture() const { return picture_; }
    stage::Sprite* getYesButton() const { return yesButton_; }
    stage::Sprite* getNoButton() const { return noButton_; }

private:
    void tapButton(stage::Sprite* button, bool openStore);
    void close(bool openStore);

    // Children, kept by the tree; the listeners, by the dispatcher.
    stage::EventListenerKeyboard* keyListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Sprite* backdrop_ = nullptr;
    stage::Vec2 touchPoint_;
    stage::Sprite* picture_ = nullptr;
    stage::Sprite* yesButton_ = nullptr;
    stage::Sprite* noButton_ = nullptr;
    stage::Node* title_ = nullptr;
    stage::Node* message_ = nullptr;
};

}  // namespace game
