/*
 * Runs the rating prompt from its drop-in to the player's choice. Creation sets up listeners and a
 * dimming backdrop, then a content layer that slides in with its lettering and buttons, each on
 * its own delay. A tap on a button starts a lock on the backdrop and a short delayed close, which
 * opens the store page if asked, stores the result and removes the popup.
 */
#include "game/shell/RateUsPopup.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/platform/Application.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/WebAddresses.h"
#include "game/core/WindowSize.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/Listeners.h"
#include "game/kit/SoundAction.h"
#include "game/kit/SoundHelpers.h"
#include "game/shell/MainScreenParts.h"

namespace game {

namespace {

// The content layer starts this far above its resting place at the origin.
constexpr float kDropFrom = 800.0f;
constexpr float kBusyAfterChoice = 3.0f;
constexpr float kCloseAfter = 0.3f;
constexpr stage::Vec2 kCaptionPosition{94.0f, 40.0f};

// Positions for a portrait window and for one wider than tall.
struct Placement {
    stage::Vec2 portrait;
    stage::Vec2 landscape;
};
constexpr Placement kLaterPlace{{281.0f, 416.0f}, {408.0f, 292.0f}};
constexpr Placement kFiveStarPlace{{494.0f, 416.0f}, {617.0f, 292.0f}};
constexpr Placement kTitlePlace{{421.0f, 697.0f}, {549.0f, 568.0f}};
constexpr Placement kMessagePlace{{426.0f, 526.0f}, {550.0f, 402.0f}};

// The two flags at the end are shrinkToFit and centred. The title shrinks into its box but starts
// at the left and top; the button captions below do both.
constexpr PopupText kTitle{"Like The Game?", 25.0f, {174, 32, 6}, {280.0f, 125.0f}, true, false};
constexpr PopupText kMessage{
    "Then Please Rate Us & Give Your Precious Review!", 35.0f, {145, 56, 27}, {550.0f, 100.0f}, false, false};
constexpr PopupText kLaterCaption{"Later", 30.0f, {0, 67, 144}, {120.0f, 65.0f}, true, true};
constexpr PopupText kFiveStarCaption{"5 Star", 30.0f, {198, 64, 4}, {120.0f, 65.0f}, true, true};

stage::Vec2 placed(const Placement& placement) {
    // A square window counts as landscape, since only a width smaller than the height is portrait.
    // At 800 by 1280 "Later" stands at (281, 416), at 1280 by 800 at (408, 292).
    stage::Size window = windowSize();
    return window.width < window.height ? placement.portrait : placement.landscape;
}

}  // namespace

RateUsPopup* RateUsPopup::create() { return stage::createAutoreleased<RateUsPopup>(); }

bool RateUsPopup::init() {
    if (!stage::Layer::init()) return false;
    keyListener_ = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnableKeyBack(); }, 1.0f, "EnableKeyBack");
    touchListener_ = addTouchHandlers(this, true);
    backdrop_ = addPicture(this, "Complete_PopupBg1.png", windowCentre());
    if (!keyListener_ || !touchListener_ || !backdrop_) return false;
    backdrop_->setOpacity(200);
    Create_PlayArea();
    // Create_PlayArea returns nothing and stops early on failure, so the members it left null are
    // what tells init that it failed. The touch handler relies on all three.
    return content_ && laterButton_ && fiveStarButton_;
}

void RateUsPopup::Create_PlayArea() {
    content_ = stage::Layer::create();
    if (!content_) return;
    addChild(content_, 1);
    content_->setPosition(0.0f, kDropFrom);
    // The wobble is relative to the starting scale: from 1 it goes to 1.1 by 0.9, then 0.9 by 1.1,
    // and back to 1. The layer lands at 0.5 s, rests until 1.9 s and is still at 2.5 s.
    float sx = content_->getScaleX(), sy = content_->getScaleY();
    // Slides down, rests, then wobbles once.
    content_->runAction(stage::Sequence::create(
        stage::DelayTime::create(0.1f), stage::MoveTo::create(0.4f, stage::Vec2::ZERO),
        stage::MoveTo::create(0.4f, stage::Vec2::ZERO), stage::DelayTime::create(1.0f),
        stage::ScaleTo::create(0.2f, sx + 0.1f, sy - 0.1f), stage::ScaleTo::create(0.2f, sx - 0.1f, sy + 0.1f),
        stage::ScaleTo::create(0.2f, sx, sy)));
    // A second sequence beside the slide: the sound starts at 0.4 s, a tenth of a second before
    // the layer lands.
    content_->runAction(stage::Sequence::create(stage::DelayTime::create(0.4f),
                                                SoundAction::create("level popup up in.mp3", 0.52f, 0)));

    stage::Size window = windowSize();
    addPicture(content_, "RateUs_Popup.png", {window.width / 2.0f, window.height / 2.0f + 40.0f});
    laterButton_ = addPicture(content_, "Update_BtnNo.png", placed(kLaterPlace));
    fiveStarButton_ = addPicture(content_, "Update_BtnYes.png", placed(kFiveStarPlace));
    if (!laterButton_ || !fiveStarButton_) return;
    // Hides the buttons until their pop-in, which leaves the scale alone during its delay. Until
    // then their touch boxes have no area either.
    laterButton_->setScale(0.0f);
    fiveStarButton_->setScale(0.0f);
    stage::Label* title = addPopupLabel(content_, kTitle, placed(kTitlePlace));
    stage::Label* message = addPopupLabel(content_, kMessage, placed(kMessagePlace));
    addPopupLabel(laterButton_, kLaterCaption, kCaptionPosition);
    addPopupLabel(fiveStarButton_, kFiveStarCaption, kCaptionPosition);

    // The parts arrive one after another at 1.0, 1.2, 1.5 and 1.7 s. The last, "5 Star", settles
    // at 1.7 + 0.81 = 2.51 s, about when the wobble ends.
    if (title) title->runAction(popupPopIn(1.0f, 1.5f));
    if (message) message->runAction(popupPopIn(1.2f, 1.5f));
    laterButton_->runAction(popupPopIn(1.5f, 2.0f));
    fiveStarButton_->runAction(popupPopIn(1.7f, 2.0f));
}

bool RateUsPopup::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    // A running action on the backdrop means a choice has been made, so further taps are taken but
    // start nothing. Any other action run on the backdrop would block the buttons as well.
    if (backdrop_->getNumberOfRunningActions() > 0) return true;
    // The buttons' boxes, in the content layer, are taken as they stand in the popup: the two agree
    // once the layer has landed and no longer wobbles.
    stage::Sprite* button = nullptr;
    int choice = 0;
    if (laterButton_->getBoundingBox().containsPoint(touchPoint_)) {
        button = laterButton_;
        choice = kLater;
    } else if (fiveStarButton_->getBoundingBox().containsPoint(touchPoint_)) {
        button = fiveStarButton_;
        choice = kFiveStar;
    } else {
        return true;
    }
    TapSound();
    // The lock lasts 3 s and the popup closes after 0.3 s, so it holds until the popup is gone.
    backdrop_->runAction(stage::DelayTime::create(kBusyAfterChoice));
    TapEffect(button);
    // The wait lets the tap effect show before the popup disappears. The action belongs to a child
    // of the popup, and the callback needs the popup alive for as long as it is pending.
    content_->runAction(stage::Sequence::create(stage::DelayTime::create(kCloseAfter),
                                                stage::CallFunc::create([this, choice] { close(choice); })));
    return true;
}

void RateUsPopup::EnableKeyBack() { keyListener_->setEnabled(true); }

void RateUsPopup::onTouchesMoved(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void RateUsPopup::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

// Only a store page that opened counts as rated: otherwise the prompt may come again.
void RateUsPopup::close(int choice) {
    // The choice is tested first, so "Later" neither opens the page nor stores anything.
    if (choice == kFiveStar && stage::Application::openURL(std::string(web::kStorePage))) {
        stage::SettingsStore& settings = stage::SettingsStore::instance();
        settings.setBool(kRatedKey, true);
        // Written out at once, because the player is now leaving for the store and the game may
        // not come back to the foreground.
        settings.flush();
    }
    // Kept last: the popup may be released here, so no member may be used afterwards.
    removeFromParent();
}

}  // namespace game
