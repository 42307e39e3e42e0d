/*
 * Runs what the screens of a level have in common: the variant row picks the behaviour and virtual
 * hooks supply the level's own part. A touch that begins is first stored in touchPoint_ in layer
 * space, then goes to the pause button or to the level's handler. The pause path switches off the
 * director's whole dispatcher during the press and back on before the popup is made, while
 * EnableTouch and DisableTouch act on this layer's listener alone.
 */
#include "game/kit/LevelScene.h"

#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/demoClass.h"
#include "game/kit/DesignPlace.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/LeavingPress.h"
#include "game/kit/Listeners.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SoundHelpers.h"

namespace game {

namespace {

constexpr const char* kPauseButtonFile = "Setting_Level.png";
constexpr float kTallLayerScale = 0.8f;

stage::EventDispatcher& dispatcher() { return *stage::Director::getInstance()->getEventDispatcher(); }

}  // namespace

bool LevelScene::init() {
    if (!Layer::init()) return false;
    promotionCalls();
    if (std::string music = backgroundMusic(); !music.empty())
        stage::Audio::instance().playBackgroundMusic(music, true);
    createContent();
    // The idle loops are tested after createContent, which is where a level adds its skeletons; a
    // routine left without one is not scheduled.
    if (!idleLoops_[0].empty()) schedule([this](float) { randoAnimation(); }, "randoAnimation");
    if (!idleLoops_[1].empty()) schedule([this](float) { randoAnimation2(); }, "randoAnimation2");
    createPauseButton();
    createListeners();
    // The dispatcher belongs to the director, not to this layer, so a switch-off made earlier
    // would outlast a scene change. Rows with this flag clear it.
    if (variant_->dispatcherOn) dispatcher().setEnabled(true);
    startTimers();
    applyTallScreenRule();
    return true;
}

void LevelScene::promotionCalls() {
    if (variant_->promotion == PromotionCalls::HideShowFalseHide) demoClass::VantorPromotion_HideMoreButton();
    hidePromotions();
}

void LevelScene::createPauseButton() {
    stage::Vec2 place = fitted(variant_->pausePlace);
    switch (variant_->pauseForm) {
    case PauseForm::None:
        // pauseButton_ stays null in this form, and touchBegan tests the form before it uses the
        // pointer.
        return;
    case PauseForm::CreateSprite:
    case PauseForm::Sprite:
        // A sprite fitted by (kx, ky) on the layer either way; the rows differ in its place.
        pauseButton_ = createSprite(this, kPauseButtonFile, place, variant_->pauseZ);
        return;
    case PauseForm::MenuItem: {
        auto* item = stage::MenuItemImage::create(kPauseButtonFile, kPauseButtonFile,
                                                  [this](stage::Ref* sender) { Level_Action(sender); });
        ScreenFit fit = currentFit();
        item->setScale(fit.kx, fit.ky);
        item->setPosition(place);
        auto* menu = stage::Menu::create(item);
        // With the menu at the layer's origin, the item's position counts in layer coordinates, as
        // a sprite's does.
        menu->setPosition(0.0f, 0.0f);
        addChild(menu, variant_->pauseZ);
        pauseButton_ = item;
        return;
    }
    }
}

void LevelScene::createListeners() {
    keyboardListener_ = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    touchListener_ = addTouchListener(
        this, [this](stage::Touch* touch, stage::Event* event) { return touchBegan(touch, event); },
        [this](stage::Touch* touch, stage::Event* event) {
            touchPoint_ = convertTouchToNodeSpace(touch);
            // The held node moves before the level's hook runs, so the hook sees its new place.
            // The end of a touch does not let go of it: the level calls holdNode(nullptr), or the
            // next drag would move the node again with the old offset.
            if (heldNode_) heldNode_->setPosition(touchPoint_ + heldOffset_);
            onTouchesMoved(touch, event);
        },
        [this](stage::Touch* touch, stage::Event* event) {
            touchPoint_ = convertTouchToNodeSpace(touch);
            onTouchesEnded(touch, event);
        },
        variant_->swallowTouches);
}

void LevelScene::startTimers() {
    // A negative delay means no opening line; 0 still schedules one.
    if (variant_->startVocalDelay >= 0.0f)
        scheduleOnce([this](float) { Start_Vocal(); }, variant_->startVocalDelay, "Start_Vocal");
    if (variant_->timerAtCreation) scheduleTimer();
    if (variant_->frameUpdate) scheduleUpdate();
}

void LevelScene::applyTallScreenRule() {
    if (!variant_->tallScreenScale || !isIphone5) return;
    stage::Size window = stage::Director::getInstance()->getWinSize();
    // The layer shrinks along one axis only. With the orientation test, a 1136 by 640 window gets
    // 0.8 in x; without it, the same window gets 0.8 in y.
    if (variant_->orientationTest && window.width > window.height)
        setScaleX(kTallLayerScale);
    else
        setScaleY(kTallLayerScale);
}

void LevelScene::EnableTouch() { touchListener_->setEnabled(true); }

void LevelScene::DisableTouch() { touchListener_->setEnabled(false); }

void LevelScene::TouchMethod(float t) {
    DisableTouch();
    scheduleOnce([this](float) { EnableTouch(); }, t, "EnableTouch");
}

void LevelScene::EnabledKeyBack() { keyboardListener_->setEnabled(true); }

void LevelScene::DisableKeyBack() { keyboardListener_->setEnabled(false); }

void LevelScene::onKeyReleased(stage::KeyCode, stage::Event*) {}

bool LevelScene::onTouchesBegan(stage::Touch*, stage::Event*) { return true; }

void LevelScene::onTouchesMoved(stage::Touch*, stage::Event*) {}

void LevelScene::onTouchesEnded(stage::Touch*, stage::Event*) {}

void LevelScene::holdNode(stage::Node* node) {
    heldNode_ = node;
    // With the node at (300, 200) and the touch at (310, 190) the offset is (-10, 10), so a move
    // to (350, 250) puts the node at (340, 260) and it does not jump to the finger. This needs a
    // parent that is not scaled or rotated against the layer.
    if (node) heldOffset_ = node->getPosition() - touchPoint_;
}

unsigned LevelScene::sayLine(const std::string& file) {
    LineStops stops;
    stops.reminder = variant_->oneVoice;
    return sayLine(file, stops);
}

unsigned LevelScene::sayLine(const std::string& file, LineStops stops) {
    stage::Audio& audio = stage::Audio::instance();
    if (stops.reminder) audio.stopEffect(reminderVoiceId_);
    if (stops.previous) audio.stopEffect(lineVoiceId_);
    // The stops come first because the id is overwritten here. If the previous line is left
    // playing, its id is gone from lineVoiceId_ and later calls cannot stop it through that field.
    lineVoiceId_ = audio.playEffect(file);
    return lineVoiceId_;
}

bool LevelScene::touchBegan(stage::Touch* touch, stage::Event* event) {
    // Set before anything else, since everyTouchBegan, the pause button test and holdNode all read
    // it.
    touchPoint_ = convertTouchToNodeSpace(touch);
    everyTouchBegan();
    bool sprite = variant_->pauseForm == PauseForm::CreateSprite || variant_->pauseForm == PauseForm::Sprite;
    // Only sprite forms are tested here, as the menu item has its own callback. If the guard
    // refuses, the touch goes on to onTouchesBegan like any other.
    if (sprite && pauseButton_->getBoundingBox().containsPoint(touchPoint_) && pauseGuardHolds()) {
        if (variant_->pauseButtonSound)
            TapButtonSound();
        else
            TapSound();
        pressPauseButton(pauseButton_);
        return true;
    }
    return onTouchesBegan(touch, event);
}

bool LevelScene::pauseGuardHolds() {
    switch (variant_->pauseGuard) {
    case PauseGuard::None:
        return true;
    case PauseGuard::Opacity:
        return pauseButton_->getOpacity() == 255;
    case PauseGuard::Idle:
        return pauseButton_->getNumberOfRunningActions() == 0;
    case PauseGuard::OpacityAndCheck:
        // pauseCheck is asked only when the button is fully opaque, so an override should not
        // count on being called for every tap.
        return pauseButton_->getOpacity() == 255 && pauseCheck();
    case PauseGuard::IdleAndCheck:
        return pauseButton_->getNumberOfRunningActions() == 0 && pauseCheck();
    }
    return false;
}

void LevelScene::Level_Action(stage::Ref*) {
    TapButtonSound();
    pressPauseButton(pauseButton_);
}

void LevelScene::pressPauseButton(stage::Node* button) {
    // The lock holds through the press, so a second tap cannot open a second popup.
    dispatcher().setEnabled(false);
    // The end of the dip is what turns the dispatcher on again, so the button's actions must be
    // left to finish.
    button->runAction(pressDip([this] { openPausePopup(); }));
}

void LevelScene::openPausePopup() {
    // Comes before the popup is made, so that the early return below does not leave input switched
    // off.
    dispatcher().setEnabled(true);
    IsWellDonePopup = false;
    ExitPopUp1* popup = stage::createAutoreleased<ExitPopUp1>();
    if (!popup) return;
    addChild(popup, kModalZ, kModalTag);
    popup->PauseMethod();
}

void LevelScene::showLevelComplete() {
    // Runs before the popup is added, so the popup is not among the paused children.
    if (variant_->levelEndStep == LevelEndStep::PauseChildrenFirst)
        for (stage::Node* child : getChildren()) child->pause();
    IsWellDonePopup = true;
    if (ExitPopup* popup = stage::createAutoreleased<ExitPopup>()) {
        // A row without a z of its own falls back to kModalZ, 100000.
        int z = variant_->levelEndZ != kNoLevelEnd ? variant_->levelEndZ : kModalZ;
        addChild(popup, z, kModalTag);
    }
    if (variant_->levelEndStep == LevelEndStep::ListenersOnAfter) {
        EnabledKeyBack();
        EnableTouch();
    }
}

ParticleSetup* LevelScene::addCompletionParticles(int z) {
    // A second call leaves the earlier node on the layer, but burstCompletion then uses the newer
    // one.
    completionParticles_ = ParticleSetup::create();
    addChild(completionParticles_, z);
    return completionParticles_;
}

void LevelScene::burstCompletion(float delay) {
    // A phase burst shows at the top of the window; the point is not used.
    if (completionParticles_) completionParticles_->ResetParticle(true, stage::Vec2::ZERO, delay, true);
}

}  // namespace game
