// The level select: thirteen level buttons on three pages with Next and Prev, a Home button and the
// cross-promotion button; on entry it may put up the update and rate-us popups. Navigation is the
// one way into a level, for the buttons and for the program's --level.
#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Scene;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class MoreAppBTNCommon;

class LevelScreen : public stage::Layer {
public:
    static constexpr int kLevelCount = 13;
    static constexpr int kPopupTag = 555;
    static constexpr int kPopupZ = 100000;

    static LevelScreen* create();
    static stage::Scene* createScene();

    // Stores the level in whichLevel (level 9 first resets the make-up look) and replaces the scene
    // with the level's first scene from the level registry through the round fade of 1 s. A level the
    // registry lacks only logs; the answer says whether a scene change was started.
    static bool Navigation(int level);

    bool init() override;

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    void onTouchesEnded(stage::Touch* touch, stage::Event* event);
    // Home on the back key.
    void onBack();

    void EnableTouch();
    void EnabledKeyBack();
    void showMore();

    // Button of level 1..13 (nullptr outside).
    stage::Sprite* getLevelButton(int level) const;
    stage::Sprite* getNextButton() const { return next_; }
    stage::Sprite* getPrevButton() const { return prev_; }
    stage::Sprite* getHomeButton() const { return home_; }
    MoreAppBTNCommon* getMoreButton() const { return moreButton_; }
    stage::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }

private:
    bool buildNodes();
    bool listen();
    void addPopups();
    // Every button shrinks away and the buttons of page LevelCounter pop in one after another.
    void showPage(float stagger);
    void turnPage(stage::Sprite* arrow, int step);
    void goHome();
    void tapLevel(int index);
    // The level is not in this build: the screen takes touches again.
    void stayAfterTap();
    void disableListeners();

    // Children of the layer, kept by the tree; listeners kept by the dispatcher.
    stage::Sprite* background_ = nullptr;  // its 2.1 s delay keeps early taps off the buttons
    std::array<stage::Sprite*, kLevelCount> levelButtons_{};
    stage::Sprite* next_ = nullptr;
    stage::Sprite* prev_ = nullptr;
    stage::Sprite* home_ = nullptr;
    stage::Sprite* morePicture_ = nullptr;  // stays empty: nothing puts the host's pictures on it
    MoreAppBTNCommon* moreButton_ = nullptr;
    stage::Sprite* loadingCover_ = nullptr;
    stage::EventListenerKeyboard* keyListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Vec2 touchPoint_;
};

}  // namespace game
