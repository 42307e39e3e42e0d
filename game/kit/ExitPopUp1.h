// The pause popup a level scene opens from its pause button: it freezes the scene beneath it (music
// and voices go on), asks whether to leave, and either goes to the level select (Yes, after an
// interstitial advert) or removes itself and lets the scene run on (No).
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

class MoreAppBTNCommon;

class ExitPopUp1 : public stage::Layer {
public:
    bool init() override;
    // Keeps No beside Yes, in the cross-promotion button's place while that button is hidden.
    void update(float dt) override;

    // Called by the opener right after adding the popup: freezes the opener's scene, keeps the popup
    // running and adds the cross-promotion button.
    void PauseMethod();
    void ResumeMethod();
    // The node and everything below it, parent before children.
    static void pauseRecursive(stage::Node* node, bool pause);
    void EnabledKeyBack();

    virtual void onKeyReleased(stage::KeyCode key, stage::Event* event);
    virtual bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesEnded(stage::Touch* touch, stage::Event* event);

    stage::Sprite* getYesButton() const { return yesButton_; }
    stage::Sprite* getNoButton() const { return noButton_; }
    MoreAppBTNCommon* getMoreButton() const { return MoreBTNExit; }

private:
    void createButtons();
    stage::Sprite* addButton(float x, const char* caption, float fontSize);
    void press(stage::Sprite* button, void (ExitPopUp1::*step)());
    void yesStep();
    void noStep();
    void moreAppsStep();

    stage::Layer* panel_ = nullptr;
    stage::EventListenerKeyboard* keyboardListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Vec2 touchPoint_;
    stage::Sprite* background_ = nullptr;
    stage::Sprite* picture_ = nullptr;
    stage::Sprite* yesButton_ = nullptr;
    stage::Sprite* noButton_ = nullptr;
    stage::Sprite* thirdButton_ = nullptr;
    // Owned by the panel, so it goes with the popup.
    MoreAppBTNCommon* MoreBTNExit = nullptr;
};

}  // namespace game
