// The level-complete popup that closes every level with an end: it counts the finished level, stops
// the voice lines, cheers under rotating rays and offers Replay (the level's first scene again) and
// Level (an interstitial advert, then the level select). Made while IsWellDonePopup is false it asks
// instead whether to go to the level select; no scene makes it so.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"
#include "game/kit/IdleLoop.h"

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

    stage::Sprite* getReplayButton() const { return replayButton_; }
    stage::Sprite* getLevelButton() const { return levelButton_; }
    stage::SkeletonNode* getCharacter() const { return character_; }

private:
    void createWellDone();
    void createQuestion();
    void press(stage::Sprite* button, void (ExitPopup::*step)());
    void replayStep();
    void levelStep();
    // The question layout's No: the scene beneath goes on.
    void stayStep();

    stage::EventListenerKeyboard* keyboardListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Layer* content_ = nullptr;
    stage::Sprite* background_ = nullptr;
    stage::Vec2 touchPoint_;
    stage::Vec2 centrePoint_;
    stage::Vec2 buttonPoint1_;  // Replay, before the rise
    stage::Vec2 buttonPoint2_;  // Level, before the rise
    stage::SkeletonNode* character_ = nullptr;
    // A random pair of animations whenever its track is empty.
    std::optional<IdleLoop> characterIdle_;
    stage::Sprite* levelButton_ = nullptr;
    stage::Sprite* replayButton_ = nullptr;
    stage::Sprite* textPanel_ = nullptr;
    stage::Sprite* rays_ = nullptr;
    stage::Label* question_ = nullptr;
    // The layout chosen at creation: the buttons keep their meaning after IsWellDonePopup changes.
    bool wellDone_ = false;
};

}  // namespace game
