/*
 * Runs the phone as a small state machine whose state is held by the blink actions themselves. A
 * touch is converted to the phone's space and matched to a blinking key; the press ends that
 * blink, appends the key's name to the number and starts the next blink, on a key or on the call
 * button. Calling then replaces the scene after a short ring. Since a running action is what makes
 * a key live, no other action may be put on the keys or the call button.
 */
#include "game/levels/conflict/AmbulanceView1.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/TintBy.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/levels/conflict/AmbulanceCallScript.h"
#include "game/levels/conflict/AmbulanceView2.h"
#include "game/levels/conflict/ChainNodes.h"

namespace game {

using namespace ambulance_call;

// Outlives the scene, so the id of a line started on an earlier visit is still known on the next
// one.
unsigned int TagVocal = 0;

stage::Scene* AmbulanceView1::createScene() { return createSceneOf<AmbulanceView1>(); }

void AmbulanceView1::createContent() {
    storyBackground_ = addPicture(this, kStoryBackground, windowCentre());
    popupBackground_ = addPicture(this, kPopupBackground, windowCentre());
    phoneBody_ = addPicture(this, kPhoneBody, windowCentre());
    addPhone();
    startBlink(numberKeys_[kFirstKey]);

    runAction(stage::Sequence::create(stage::DelayTime::create(kCallVoiceDelay), stage::CallFunc::create([] {
        stage::Audio& audio = stage::Audio::instance();
        // Ends a line left over from an earlier visit, so that two copies do not overlap.
        audio.stopEffect(TagVocal);
        TagVocal = audio.playEffect(kCallVoice);
    })));
    stretchForTallScreen(storyBackground_);
}

// The parts are children of the phone body, so their places and the touch tests on them share its
// space.
void AmbulanceView1::addPhone() {
    dialPicture_ = addPicture(phoneBody_, kDialPicture, fitted(kDialPlace));
    dialPicture_->setVisible(false);
    callButton_ = addPicture(phoneBody_, kCallButton, fitted(kCallButtonPlace));

    for (std::size_t index = 0; index < kKeys.size(); ++index) {
        std::string picture = getFormatedString(kKeyPicture, static_cast<int>(index) + 1);
        numberKeys_[index] = addPicture(phoneBody_, picture, fitted(kKeys[index].place));
        // pressKey appends this name to the number, so it has to be exactly the character dialled.
        numberKeys_[index]->setName(kKeys[index].name);
    }

    numberLabel_ = stage::Label::createWithTTF("", kDisplayFont, kDisplaySize);
    numberLabel_->setAnchorPoint({1.0f, 0.5f});
    phoneBody_->addChild(numberLabel_);
    numberLabel_->setPosition(fitted(kDisplayPlace));
}

bool AmbulanceView1::isBlinking(const stage::Node* node) { return node->getNumberOfRunningActions() > 0; }

void AmbulanceView1::startBlink(stage::Node* node) {
    // Away and back: the second step undoes the first, so the key shows its own colour between blinks.
    stage::TintBy* away = stage::TintBy::create(kBlinkStepTime, 0, kBlinkGreen, 0);
    node->runAction(stage::RepeatForever::create(stage::Sequence::create(away, away->reverse())));
}

// The blink may be cut off halfway through a tint. As TintBy works from the current colour, a
// leftover tint would become the base of the next blink, so white is put back.
void AmbulanceView1::stopBlink(stage::Node* node) {
    node->stopAllActions();
    node->setColor(stage::Color3B::WHITE);
}

bool AmbulanceView1::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    stage::Vec2 onPhone = phoneBody_->convertTouchToNodeSpace(touch);
    if (int key = liveKeyAt(onPhone); key >= 0) {
        pressKey(key);
        // A key press leaves the touch unclaimed.
        return false;
    }
    stage::Vec2 corner = fitted(kClearSpotCorner);
    if (stage::Rect(corner.x, corner.y, kClearSpotSide, kClearSpotSide).containsPoint(touchPoint_)) clearNumber();
    // This comes after the clear spot on purpose: clearing ends the button's blink, so one touch
    // cannot both clear and call.
    if (boxContains(callButton_, onPhone) && isBlinking(callButton_)) call();
    return true;
}

int AmbulanceView1::liveKeyAt(const stage::Vec2& point) const {
    for (std::size_t index = 0; index < numberKeys_.size(); ++index)
        if (boxContains(numberKeys_[index], point) && isBlinking(numberKeys_[index])) return static_cast<int>(index);
    return -1;
}

// The pressed key's blink is stopped before the next one starts, because they can be the same key.
// After "9" the key "1" blinks; after "91" it blinks again; "911" passes the blink to the call
// button.
void AmbulanceView1::pressKey(int index) {
    stage::Sprite* key = numberKeys_[index];
    stopBlink(key);
    playSFX(kKeySound);
    dialledNumber_ += key->getName();
    showNumber();
    startBlink(dialledNumber_ == kNumber ? callButton_ : numberKeys_[kNextKey]);
    // The display goes on showing the longer number until the next tap.
    if (dialledNumber_.size() > kLongestNumber) dialledNumber_.erase(0, 1);
}

// Works at any stage of dialling: whichever key or button was live goes dead, and only the "9" is
// left blinking.
void AmbulanceView1::clearNumber() {
    dialledNumber_.clear();
    showNumber();
    for (stage::Sprite* key : numberKeys_) stopBlink(key);
    stopBlink(callButton_);
    startBlink(numberKeys_[kFirstKey]);
}

void AmbulanceView1::call() {
    // The call button blinks only once the number reads 911, so every call goes through.
    playSFX(kKeySound);
    playSFX(kRing);
    // With touches off, a second tap during the ring cannot queue another scene change.
    DisableTouch();
    // The ride is created inside the callback, not at the tap, because building it starts its
    // engine sound, which would otherwise run over the ring.
    runAction(stage::Sequence::create(stage::DelayTime::create(kRingToRide), stage::CallFunc::create([] {
        stage::Director::getInstance()->replaceScene(
            TransitionRoundFade::create(kRideFadeTime, AmbulanceView2::createScene()));
    })));
}

void AmbulanceView1::showNumber() { numberLabel_->setString(dialledNumber_); }

void AmbulanceView1::Tap_Sound() { TapButtonSound(); }

}  // namespace game
