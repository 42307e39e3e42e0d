/*
 * Shows an update prompt with Yes and No and carries out the answer. Its picture is built out of
 * view with the lettering and buttons as children, then jumps into place while the parts pop in. A
 * tap on a button turns the touch listener off and starts a delayed close, which opens the store
 * page for Yes and removes the popup for both.
 */
#include "game/shell/UpdateAppPopup.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/WebAddresses.h"
#include "game/core/WindowSize.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/Listeners.h"
#include "game/kit/SoundHelpers.h"
#include "game/shell/MainScreenParts.h"

namespace game {

namespace {

// Longer than kCloseAfter on purpose of order: at 0.5 s the listener would come back on, but the
// popup closes at 0.4 s, so a second tap cannot start another choice in between.
constexpr float kTouchPause = 0.5f;
constexpr float kCloseAfter = 0.4f;
constexpr float kPartsArrive = 0.3f;

// The title and captions have no box and take the size of their text; the message alone is held to
// a box, 400 by 130, and shrinks to fit it.
constexpr PopupText kTitle{"UPDATE", 45.0f, {174, 32, 6}, {}, false, false};
constexpr PopupText kYesCaption{"Yes", 35.0f, {198, 64, 4}, {}, false, false};
constexpr PopupText kNoCaption{"No", 35.0f, {0, 67, 144}, {}, false, false};
constexpr PopupText kMessage{
    "Please Download New Version Available From Play Store.", 38.0f, {145, 56, 27}, {400.0f, 130.0f}, true, false};

// A button with its caption at its centre, raised a little.
stage::Sprite* addButton(stage::Node* parent, const char* file, const stage::Vec2& position, const PopupText& caption) {
    stage::Sprite* button = addPicture(parent, file, position);
    if (!button) return nullptr;
    stage::Size size = button->getContentSize();
    addPopupLabel(button, caption, {size.width / 2.0f, size.height / 2.0f + 4.0f}, 1);
    // The caption is a child of the button, so this hides both and the pop-in brings them up
    // together.
    button->setScale(0.0f);
    return button;
}

}  // namespace

UpdateAppPopup* UpdateAppPopup::create() { return stage::createAutoreleased<UpdateAppPopup>(); }

bool UpdateAppPopup::init() {
    if (!stage::Layer::init()) return false;
    backdrop_ = addPicture(this, "Complete_PopupBg1.png", windowCentre());
    if (!backdrop_) return false;
    backdrop_->setOpacity(200);
    Create_PlayArea();
    // Has to stand before PauseMethod, which uses the picture and the buttons unchecked. The title
    // and message are left out because the popup works without them.
    if (!picture_ || !yesButton_ || !noButton_) return false;
    PauseMethod();
    keyListener_ = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    touchListener_ = addTouchHandlers(this, true);
    stage::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    return keyListener_ && touchListener_;
}

void UpdateAppPopup::Create_PlayArea() {
    stage::Size window = windowSize();
    // Starts 1000 above the window's top edge: in a window 1280 high that is y 2280, and
    // PauseMethod later places it at 640 + 50 = 690.
    picture_ = addPicture(this, "Update_Popup.png", {window.width / 2.0f, window.height + 1000.0f});
    if (!picture_) return;
    title_ = addPopupLabel(picture_, kTitle, {233.0f, 343.0f});
    yesButton_ = addButton(picture_, "Update_BtnYes.png", {342.0f, 65.0f}, kYesCaption);
    noButton_ = addButton(picture_, "Update_BtnNo.png", {129.0f, 65.0f}, kNoCaption);
    message_ = addPopupLabel(picture_, kMessage, {253.0f, 193.0f});
    if (message_) message_->setScale(0.0f);
}

void UpdateAppPopup::PauseMethod() {
    stage::Size window = windowSize();
    // The picture jumps into place after 0.1 s without sliding. The parts start at 0.3 s, when it
    // is already there, and settle at 0.3 + 0.81 = 1.11 s.
    picture_->runAction(stage::Sequence::create(stage::DelayTime::create(0.1f),
                                                stage::Place::create({window.width / 2.0f, window.height / 2.0f + 50.0f})));
    for (stage::Node* text : {title_, message_})
        if (text) text->runAction(popupPopIn(kPartsArrive, 1.5f));
    for (stage::Node* button : {yesButton_, noButton_}) button->runAction(popupPopIn(kPartsArrive, 2.0f));
}

bool UpdateAppPopup::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    // The buttons' boxes are in the picture's space, so the point goes from the popup through
    // world space into the picture. The test therefore holds wherever the picture stands.
    stage::Vec2 onPicture = picture_->convertToNodeSpace(convertToWorldSpace(touchPoint_));
    if (yesButton_->getBoundingBox().containsPoint(onPicture))
        tapButton(yesButton_, true);
    else if (noButton_->getBoundingBox().containsPoint(onPicture))
        tapButton(noButton_, false);
    // Taps beside the buttons are claimed too, though they do nothing.
    return true;
}

void UpdateAppPopup::onTouchesMoved(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void UpdateAppPopup::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void UpdateAppPopup::Touch_Enable() { touchListener_->setEnabled(true); }

void UpdateAppPopup::EnabledKeyBack() { keyListener_->setEnabled(true); }

void UpdateAppPopup::tapButton(stage::Sprite* button, bool openStore) {
    TapSound();
    // Turned off before the effect and the delayed close start, so that one tap leads to one
    // close.
    touchListener_->setEnabled(false);
    scheduleOnce([this](float) { Touch_Enable(); }, kTouchPause, "Touch_Enable");
    TapEffect(button);
    // The choice travels with the callback, and the delay leaves the tap effect 0.4 s to be seen.
    button->runAction(stage::Sequence::create(stage::DelayTime::create(kCloseAfter),
                                              stage::CallFunc::create([this, openStore] { close(openStore); })));
}

void UpdateAppPopup::close(bool openStore) {
    if (openStore) stage::Application::openURL(std::string(web::kStorePage));
    // Done before the removal, which may release the popup and its listener; from here on the
    // listener holds no touches back from the screen beneath.
    touchListener_->setSwallowTouches(false);
    removeFromParent();
}

}  // namespace game
