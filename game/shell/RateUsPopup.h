// Asks the player for a rating: drops in over the level select with "Later" and "5 Star" and removes
// itself after either. "5 Star" opens the store page and, once it opened, is remembered for good.
// While it stands it takes every touch.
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

class RateUsPopup : public stage::Layer {
public:
    // Stored once the player went to rate; the level select asks no more.
    static constexpr const char* kRatedKey = "UserRatingDone";
    static constexpr int kLater = 1;
    static constexpr int kFiveStar = 2;

    static RateUsPopup* create();

    bool init() override;
    // The content layer, its parts and their arrival.
    void Create_PlayArea();

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    void onTouchesEnded(stage::Touch* touch, stage::Event* event);
    // The back key does nothing here; its listener comes on a second in.
    void onKeyReleased(stage::KeyCode, stage::Event*) {}
    void EnableKeyBack();

    stage::EventListenerKeyboard* getKeyListener() const { return keyListener_; }
    stage::Layer* getContent() const { return content_; }
    stage::Sprite* getLaterButton() const { return laterButton_; }
    stage::Sprite* getFiveStarButton() const { return fiveStarButton_; }

private:
    void close(int choice);

    // Children, kept by the tree; the listeners, by the dispatcher.
    stage::EventListenerKeyboard* keyListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Layer* content_ = nullptr;
    stage::Sprite* backdrop_ = nullptr;  // its 3 s delay marks a choice being carried out
    stage::Vec2 touchPoint_;
    stage::Sprite* laterButton_ = nullptr;
    stage::Sprite* fiveStarButton_ = nullptr;
};

}  // namespace game
