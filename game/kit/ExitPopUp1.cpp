/*
 * Builds a question panel over a level and carries out the chosen answer. init makes the pictures,
 * buttons and listeners; the opener must then add the popup and call PauseMethod, which finds the
 * scene through the parent. A touch is tested against the buttons, press switches touches off and
 * runs the button's step after its bounce. Yes leaves with the scene still frozen, while No
 * resumes the tree and removes the popup. update keeps the buttons in place meanwhile.
 */
#include "game/kit/ExitPopUp1.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/ScreenFit.h"
#include "game/core/WebAddresses.h"
#include "game/core/WindowSize.h"
#include "game/core/demoClass.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/ExitPopupNavigation.h"
#include "game/kit/LabelHelpers.h"
#include "game/kit/Listeners.h"
#include "game/kit/MoreAppBTNCommon.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SoundHelpers.h"

namespace game {

namespace {

// Above whatever z orders the scene beneath uses.
constexpr float kPopupGlobalZ = 500.0f;
constexpr const char* kButtonFile = "Exit_PopupBtn.png";
constexpr const char* kCaptionFont = "arialbd_0.ttf";
// Design coordinates on the panel, multiplied by the fit where they are used.
constexpr float kYesX = 745.0f;
constexpr float kNoX = 887.0f;
constexpr float kThirdX = 1020.0f;
constexpr float kButtonY = 520.0f;
// Where No moves while the cross-promotion button is hidden.
constexpr float kNoShift = 140.0f;

}  // namespace

bool ExitPopUp1::init() {
    if (!Layer::init()) return false;
    hidePromotions();

    ScreenFit fit = currentFit();
    stage::Size window = stage::Director::getInstance()->getWinSize();
    const char* dim = "Complete_PopupBg.png";
    background_ = addPicture(this, dim, windowCentre(), 0);
    background_->setGlobalZOrder(kPopupGlobalZ);
    stage::Size dimSize = background_->getContentSize();
    createSprite(background_, dim, dimSize.width / 2.0f, dimSize.height / 2.0f, 1);

    // Picture, question and buttons share this layer, so one move or scale carries them all.
    panel_ = stage::Layer::create();
    addChild(panel_, 0);
    panel_->setPosition(0.0f, -20.0f * fit.ky);
    // The picture's x of 884 lies beyond the 768-wide design frame, so a portrait window pulls the
    // panel left and down and enlarges it. This replaces the position set just above.
    if (window.width < window.height) {
        panel_->setPosition(-600.0f * fit.kx, -270.0f * fit.ky);
        panel_->setScale(1.2f);
        background_->setPosition(window.width / 2.0f, window.height / 2.0f + 40.0f * fit.ky);
    }

    picture_ = createSprite(panel_, "Exit_Popup.png", 884.0f * fit.kx, 576.0f * fit.ky);
    picture_->setGlobalZOrder(kPopupGlobalZ);
    createButtons();

    keyboardListener_ = addBackKeyHandler(this);
    // The timer belongs to the popup itself, which PauseMethod resumes, so it still fires while
    // the scene is frozen. The listener must be stored before it does, as EnabledKeyBack uses it
    // unchecked.
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    touchListener_ = addTouchHandlers(this, true);
    // This switch covers the whole dispatcher: were it off, the popup's own listeners would hear
    // nothing.
    stage::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    scheduleUpdate();
    return true;
}

void ExitPopUp1::createButtons() {
    ScreenFit fit = currentFit();
    yesButton_ = addButton(kYesX, "Yes", 40.0f);
    noButton_ = addButton(kNoX, "No", 40.0f);
    thirdButton_ = addButton(kThirdX, "Free More Ads", 18.0f);
    // The caption is looked up by tag 1 and used without a null check, so the label made in
    // addButton must stay reachable by that tag.
    auto* caption = static_cast<stage::Label*>(thirdButton_->getChildByTag(1));
    // The narrow box makes the three words wrap.
    caption->setDimensions(60.0f, 100.0f);
    caption->setHorizontalAlignment(stage::TextHAlignment::CENTER);
    // Never offered.
    park(thirdButton_);

    stage::Label* question = createLabel(panel_, "Are You Sure You Want To Exit?", kCaptionFont, 881.0f * fit.kx,
                                         600.0f * fit.ky, 30.0f, stage::Color3B::WHITE, 1);
    question->setDimensions(400.0f, 200.0f);
    question->setHorizontalAlignment(stage::TextHAlignment::CENTER);
    question->setGlobalZOrder(kPopupGlobalZ);
}

stage::Sprite* ExitPopUp1::addButton(float x, const char* text, float fontSize) {
    ScreenFit fit = currentFit();
    stage::Sprite* button = createSprite(panel_, kButtonFile, x * fit.kx, kButtonY * fit.ky);
    button->setGlobalZOrder(kPopupGlobalZ);
    stage::Size size = button->getContentSize();
    stage::Label* caption = createLabel(button, text, kCaptionFont, size.width / 2.0f, size.height / 2.0f + 10.0f,
                                        fontSize, stage::Color3B::WHITE, 1);
    caption->enableOutline(stage::Color4B::BLACK, 2);
    // The caption gets the same global z as its button; left at the default it would be drawn
    // beneath it.
    caption->setGlobalZOrder(kPopupGlobalZ);
    return button;
}

// Runs every frame, so a position given to Yes or No elsewhere lasts only until the next one.
void ExitPopUp1::update(float) {
    ScreenFit fit = currentFit();
    yesButton_->setPosition(kYesX * fit.kx, kButtonY * fit.ky);
    // MoreBTNExit is null until PauseMethod has made it, which counts as hidden. With kx 1, No
    // stands at 887 beside the button, or at 887 + 140 = 1027 without it.
    if (MoreBTNExit && MoreBTNExit->getPicture()->isVisible())
        noButton_->setPosition(kNoX * fit.kx, kButtonY * fit.ky);
    else
        noButton_->setPosition(kNoX * fit.kx + kNoShift, kButtonY * fit.ky);
}

// No earlier state is remembered: resuming also wakes nodes that were already paused before the
// popup opened.
void ExitPopUp1::pauseRecursive(stage::Node* node, bool pause) {
    if (pause)
        node->pause();
    else
        node->resume();
    for (stage::Node* child : node->getChildren()) pauseRecursive(child, pause);
}

void ExitPopUp1::PauseMethod() {
    // Without a parent there is nothing to freeze, so the call does nothing if it comes before the
    // popup is added.
    stage::Node* layer = getParent();
    if (!layer) return;
    // The scene when there is one, else the opener: either way the opener and the popup with all
    // their children.
    stage::Node* scene = layer->getParent();
    pauseRecursive(scene ? scene : layer, true);
    // The popup's own timers, update and listeners run again; its children stay as they were, but
    // actions its buttons start from now on run.
    resume();

    // Made after the freeze, so the pause doesn't reach it. If none can be made the popup still
    // works, with No in the shifted place.
    MoreBTNExit = MoreAppBTNCommon::create();
    if (!MoreBTNExit) return;
    panel_->addChild(MoreBTNExit, 100);
    ScreenFit fit = currentFit();
    // Takes the place thirdButton_ had before it was parked.
    MoreBTNExit->getPicture()->setPosition(kThirdX * fit.kx, kButtonY * fit.ky);
    MoreBTNExit->getPicture()->setGlobalZOrder(kPopupGlobalZ);
}

void ExitPopUp1::ResumeMethod() {
    stage::Node* layer = getParent();
    if (!layer) return;
    // Picks the same root as PauseMethod, so the nodes frozen there are reached again.
    stage::Node* scene = layer->getParent();
    pauseRecursive(scene ? scene : layer, false);
}

void ExitPopUp1::EnabledKeyBack() { keyboardListener_->setEnabled(true); }

void ExitPopUp1::onKeyReleased(stage::KeyCode, stage::Event*) {}

bool ExitPopUp1::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    // Bounding boxes are in the parent's space, so the point goes through world space into the
    // panel's. That accounts for the panel's offset and its portrait scale.
    stage::Vec2 onPanel = panel_->convertToNodeSpace(convertToWorldSpace(touchPoint_));
    struct Choice {
        stage::Sprite* button;
        void (ExitPopUp1::*step)();
    };
    for (const Choice& choice : {Choice{yesButton_, &ExitPopUp1::yesStep}, Choice{noButton_, &ExitPopUp1::noStep},
                                 Choice{thirdButton_, &ExitPopUp1::moreAppsStep}}) {
        // A button still bouncing from an earlier tap is passed over. The first match ends the
        // loop, so one touch starts at most one step.
        if (choice.button->getBoundingBox().containsPoint(onPanel) && choice.button->getNumberOfRunningActions() == 0) {
            press(choice.button, choice.step);
            break;
        }
    }
    return true;
}

void ExitPopUp1::onTouchesMoved(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void ExitPopUp1::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void ExitPopUp1::press(stage::Sprite* button, void (ExitPopUp1::*step)()) {
    TapEffect(button);
    TapButtonSound();
    // Stops a second choice during the wait. A step that keeps the popup open must switch touches
    // on again.
    touchListener_->setEnabled(false);
    // The 0.4 s matches TapEffect's two steps of 0.2 s, so the choice takes effect when the bounce
    // is over.
    background_->runAction(stage::Sequence::create(stage::DelayTime::create(0.4f),
                                                  stage::CallFunc::create([this, step] { (this->*step)(); })));
}

void ExitPopUp1::yesStep() {
    // The scene stays frozen and the popup deaf until the level select replaces them: a tap in
    // between would start a second pause or a story step.
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
    demoClass::ShowFullScreenAd();
    // Runs on the popup itself, which PauseMethod resumed, so the wait passes although the scene
    // stands still.
    runAction(stage::Sequence::create(stage::DelayTime::create(0.1f),
                                      stage::CallFunc::create([] { replaceWithLevelScreen(); })));
}

void ExitPopUp1::noStep() {
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
    touchListener_->setSwallowTouches(false);
    touchListener_->setEnabled(true);
    // Must come before removeFromParent: ResumeMethod reaches the scene through getParent, and
    // without a parent it would leave everything frozen.
    ResumeMethod();
    removeFromParent();
}

void ExitPopUp1::moreAppsStep() {
    // The popup stays open here, so without this neither Yes nor No would answer afterwards.
    touchListener_->setEnabled(true);
    stage::Application::openURL(std::string(web::kDeveloperPage));
}

}  // namespace game
