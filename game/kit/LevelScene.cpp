#include "game/kit/LevelScene.h"

#include "engine/action/CallFunc.h"
#include "engine/action/ScaleTo.h"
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
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/Listeners.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SoundHelpers.h"

namespace game {

namespace {

constexpr const char* kPauseButtonFile = "Setting_Level.png";
constexpr float kTallLayerScale = 0.8f;

stage::EventDispatcher& dispatcher() { return *stage::Director::getInstance()->getEventDispatcher(); }

stage::Vec2 placeOf(const DesignPlace& place) {
    ScreenFit fit = currentFit();
    float i5 = static_cast<float>(I5_Width);
    return {place.x * fit.kx + place.xI5 * i5, place.y * fit.ky + place.yI5 * i5 + (isIphone5 ? place.tallY : 0.0f)};
}

}  // namespace

bool LevelScene::init() {
    if (!Layer::init()) return false;
    promotionCalls();
    if (std::string music = BackgroundMusic(); !music.empty())
        stage::Audio::instance().playBackgroundMusic(music, true);
    CreateContent();
    if (!idleSkeletons_[0].empty()) schedule([this](float) { randoAnimation(); }, "randoAnimation");
    if (!idleSkeletons_[1].empty()) schedule([this](float) { randoAnimation2(); }, "randoAnimation2");
    createPauseButton();
    createListeners();
    if (variant_->dispatcherOn) dispatcher().setEnabled(true);
    startTimers();
    applyTallScreenRule();
    return true;
}

void LevelScene::promotionCalls() {
    if (variant_->promotion == PromotionCalls::HideShowFalseHide) demoClass::VantorPromotion_HideMoreButton();
    demoClass::VantorPromotion_ShowHomeScreenPopup(false);
    demoClass::VantorPromotion_HideMoreButton();
}

void LevelScene::createPauseButton() {
    stage::Vec2 place = placeOf(variant_->pausePlace);
    switch (variant_->pauseForm) {
    case PauseForm::None:
        return;
    case PauseForm::CreateSprite:
    case PauseForm::Sprite:
        // A sprite fitted by (kx, ky) on the layer either way; the rows differ in its place.
        PauseBtn = createSprite(this, kPauseButtonFile, place, variant_->pauseZ);
        return;
    case PauseForm::MenuItem: {
        auto* item = stage::MenuItemImage::create(kPauseButtonFile, kPauseButtonFile,
                                                  [this](stage::Ref* sender) { Level_Action(sender); });
        ScreenFit fit = currentFit();
        item->setScale(fit.kx, fit.ky);
        item->setPosition(place);
        auto* menu = stage::Menu::create(item);
        menu->setPosition(0.0f, 0.0f);
        addChild(menu, variant_->pauseZ);
        PauseBtn = item;
        return;
    }
    }
}

void LevelScene::createListeners() {
    keyboardListener = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    touchListener = addTouchListener(
        this, [this](stage::Touch* touch, stage::Event* event) { return touchBegan(touch, event); },
        [this](stage::Touch* touch, stage::Event* event) {
            touchPoint = convertTouchToNodeSpace(touch);
            if (heldNode) heldNode->setPosition(touchPoint + heldOffset);
            onTouchesMoved(touch, event);
        },
        [this](stage::Touch* touch, stage::Event* event) {
            touchPoint = convertTouchToNodeSpace(touch);
            onTouchesEnded(touch, event);
        },
        variant_->swallowTouches);
}

void LevelScene::startTimers() {
    if (variant_->startVocalDelay >= 0.0f)
        scheduleOnce([this](float) { Start_Vocal(); }, variant_->startVocalDelay, "Start_Vocal");
    ScheduleTimer();
    if (variant_->frameUpdate) scheduleUpdate();
}

void LevelScene::applyTallScreenRule() {
    if (!variant_->tallScreenScale || !isIphone5) return;
    stage::Size window = stage::Director::getInstance()->getWinSize();
    if (variant_->orientationTest && window.width > window.height)
        setScaleX(kTallLayerScale);
    else
        setScaleY(kTallLayerScale);
}

void LevelScene::EnableTouch() { touchListener->setEnabled(true); }

void LevelScene::DisableTouch() { touchListener->setEnabled(false); }

void LevelScene::TouchMethod(float t) {
    DisableTouch();
    scheduleOnce([this](float) { EnableTouch(); }, t, "EnableTouch");
}

void LevelScene::EnabledKeyBack() { keyboardListener->setEnabled(true); }

void LevelScene::DisableKeyBack() { keyboardListener->setEnabled(false); }

void LevelScene::onKeyReleased(stage::KeyCode, stage::Event*) {}

bool LevelScene::onTouchesBegan(stage::Touch*, stage::Event*) { return true; }

void LevelScene::onTouchesMoved(stage::Touch*, stage::Event*) {}

void LevelScene::onTouchesEnded(stage::Touch*, stage::Event*) {}

void LevelScene::HoldNode(stage::Node* node) {
    heldNode = node;
    if (node) heldOffset = node->getPosition() - touchPoint;
}

unsigned LevelScene::PlayVocal(const std::string& file) {
    stage::Audio& audio = stage::Audio::instance();
    audio.stopEffect(VocalId);
    VocalId = audio.playEffect(file);
    return VocalId;
}

bool LevelScene::touchBegan(stage::Touch* touch, stage::Event* event) {
    touchPoint = convertTouchToNodeSpace(touch);
    bool sprite = variant_->pauseForm == PauseForm::CreateSprite || variant_->pauseForm == PauseForm::Sprite;
    if (sprite && PauseBtn->getBoundingBox().containsPoint(touchPoint) && pauseGuardHolds()) {
        if (variant_->pauseButtonSound)
            TapButtonSound();
        else
            TapSound();
        pressPauseButton(PauseBtn);
        return true;
    }
    return onTouchesBegan(touch, event);
}

bool LevelScene::pauseGuardHolds() {
    switch (variant_->pauseGuard) {
    case PauseGuard::None:
        return true;
    case PauseGuard::Opacity:
        return PauseBtn->getOpacity() == 255;
    case PauseGuard::Idle:
        return PauseBtn->getNumberOfRunningActions() == 0;
    case PauseGuard::OpacityAndCheck:
        return PauseBtn->getOpacity() == 255 && PauseCheck();
    }
    return false;
}

void LevelScene::Level_Action(stage::Ref*) {
    TapButtonSound();
    pressPauseButton(PauseBtn);
}

void LevelScene::pressPauseButton(stage::Node* button) {
    // The lock holds through the press, so a second tap cannot open a second popup.
    dispatcher().setEnabled(false);
    button->runAction(stage::Sequence::create(stage::ScaleTo::create(0.2f, 0.9f), stage::ScaleTo::create(0.2f, 1.0f),
                                              stage::CallFunc::create([this] { openPausePopup(); })));
}

void LevelScene::openPausePopup() {
    dispatcher().setEnabled(true);
    IsWellDonePopup = false;
    ExitPopUp1* popup = stage::createAutoreleased<ExitPopUp1>();
    if (!popup) return;
    addChild(popup, kModalZ, kModalTag);
    popup->PauseMethod();
}

void LevelScene::ShowLevelComplete() {
    if (variant_->levelEndStep == LevelEndStep::PauseChildrenFirst)
        for (stage::Node* child : getChildren()) child->pause();
    IsWellDonePopup = true;
    if (ExitPopup* popup = stage::createAutoreleased<ExitPopup>()) {
        int z = variant_->levelEndZ != kNoLevelEnd ? variant_->levelEndZ : kModalZ;
        addChild(popup, z, kModalTag);
    }
    if (variant_->levelEndStep == LevelEndStep::ListenersOnAfter) {
        EnabledKeyBack();
        EnableTouch();
    }
}

}  // namespace game
