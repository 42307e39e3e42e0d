// The home menu: the proposing couple, clouds, the title, Play, the music and voice switches, the
// privacy-policy link and the cross-promotion button. Clears the look of earlier levels, squashes
// the first home menu of a run for the banner, and leads to the level select.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace stage {
class Event;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Label;
class Scene;
class SkeletonNode;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class MoreAppBTNCommon;

class MainScreen : public stage::Layer {
public:
    static MainScreen* create();
    static stage::Scene* createScene();

    bool init() override;

    bool onTouchesBegan(stage::Touch* touch, stage::Event* event);
    void onTouchesMoved(stage::Touch* touch, stage::Event* event);
    void onTouchesEnded(stage::Touch* touch, stage::Event* event);

    // The music, the touches and the spoken title, one second in.
    void Start_Vocal();
    // Keeps the couple busy should its track ever run dry.
    void Animation_Idle();
    // Every 4 s one of the title, Play and the switches may hop.
    void Button_Idle();
    // A cloud drifts across the sky.
    void Cloud();
    // The banner squash, once the first home menu of a run has been drawn at full height.
    void ViewScaleFirstTime();
    void EnableTouch();
    void EnabledKeyBack();

    stage::Sprite* getTitle() const { return title_; }
    stage::Sprite* getPlayButton() const { return play_; }
    stage::Sprite* getMusicSwitch() const { return musicSwitch_; }
    stage::Sprite* getVoiceSwitch() const { return voiceSwitch_; }
    stage::SkeletonNode* getCharacter() const { return character_; }
    stage::Label* getPrivacyLabel() const { return privacy_; }
    MoreAppBTNCommon* getMoreButton() const { return moreButton_; }
    stage::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }
    stage::EventListenerKeyboard* getKeyListener() const { return keyListener_; }

private:
    bool buildNodes();
    void startEntryAnimations();
    bool listen();
    void tapTitle();
    void tapMusicSwitch();
    void tapVoiceSwitch();
    void tapPlay();
    void tapCharacter();
    // The switches' press: touches off for a moment, a shrink and a bounce back.
    void pressSwitch(stage::Sprite* button);
    void leaveForLevelSelect();
    void showHearts();
    void ringOn();
    void ringOff();

    // Children of the layer, kept by the tree; listeners kept by the dispatcher.
    stage::Sprite* title_ = nullptr;
    stage::Sprite* play_ = nullptr;
    stage::Sprite* musicSwitch_ = nullptr;
    stage::Sprite* voiceSwitch_ = nullptr;
    stage::SkeletonNode* character_ = nullptr;
    stage::Sprite* shadow1_ = nullptr;
    stage::Sprite* shadow2_ = nullptr;
    stage::Sprite* morePicture_ = nullptr;  // stays empty: nothing puts the host's pictures on it
    stage::Label* privacy_ = nullptr;
    MoreAppBTNCommon* moreButton_ = nullptr;
    stage::EventListenerKeyboard* keyListener_ = nullptr;
    stage::EventListenerTouchOneByOne* touchListener_ = nullptr;
    stage::Vec2 touchPoint_;
    bool firstFrameShown_ = false;
};

}  // namespace game
