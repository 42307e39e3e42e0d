// The level-complete popup that closes every level with an end: it counts the finished level, stops
// the voice lines, cheers under rotating rays and offers Replay (the level's first scene again) and
// Level (an interstitial advert, then the level select). Made while IsWellDonePopup is false it asks
// instead whether to go to the level select; no scene makes it so.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class Label;
class SkeletonNode;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class ExitPopup : public stage::Layer {
public:
    bool init() override;
    void createExitPopup();
    void Animation_Idle();
    // The level in whichLevel from its first scene again, its look reset first where it has one;
    // the level select when there is no such level.
    void replayLevel();
    // Its opening line is silent.
    void Start_Vocal() {}
    void EnabledKeyBack();
    void DisableKeyBack();

    virtual void onKeyReleased(stage::KeyCode key, stage::Event* event);
    virtual bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    virtual void onTouchesEnded(stage::Touch* touch, stage::Event* event);

    stage::Sprite* getReplayButton() const { return replayButton; }
    stage::Sprite* getLevelButton() const { return levelButton; }
    stage::SkeletonNode* getCharacter() const { return character; }

private:
    void createWellDone();
    void createQuestion();
    void press(stage::Sprite* button, void (ExitPopup::*step)());
    void replayStep();
    void levelStep();
    // The question layout's No: the scene beneath goes on.
    void stayStep();

    stage::EventListenerKeyboard* keyboardListener = nullptr;
    stage::EventListenerTouchOneByOne* touchListener = nullptr;
    stage::Layer* content = nullptr;
    stage::Sprite* background = nullptr;
    stage::Vec2 touchPoint;
    stage::Vec2 centrePoint;
    stage::Vec2 buttonPoint1;  // Replay, before the rise
    stage::Vec2 buttonPoint2;  // Level, before the rise
    stage::SkeletonNode* character = nullptr;
    stage::Sprite* levelButton = nullptr;
    stage::Sprite* replayButton = nullptr;
    stage::Sprite* textPanel = nullptr;
    stage::Sprite* rays = nullptr;
    stage::Label* question = nullptr;
    // The layout chosen at creation: the buttons keep their meaning after IsWellDonePopup changes.
    bool wellDone = false;
};

}  // namespace game
