/*
 * Covers a scene with a text panel while a voice line plays, then runs the caller's next action
 * and removes itself. The whole course is one action sequence on the overlay, started by
 * StartIntroScreen after init has built the sprites and listeners. The Skip button is the short
 * way out: it silences the voice and removes the overlay after the press animation. The voice id
 * links the two paths, being set when the line starts and used by Skip to stop it.
 */
#include "game/kit/IntroScreen.h"

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/LeavingPress.h"
#include "game/kit/Listeners.h"
#include "game/kit/SceneWith.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SoundHelpers.h"

namespace game {

namespace {

constexpr const char* kFirstText =
    "Let's decorate the cake with yummy frosting, delicious decorations & adorable toppings.";
constexpr float kTextSize = 35.0f;
constexpr stage::Size kTextBox{600.0f, 300.0f};
constexpr int kSkipZ = 100;
constexpr float kKeyBackDelay = 1.0f;

stage::EventDispatcher& dispatcher() { return *stage::Director::getInstance()->getEventDispatcher(); }

}  // namespace

IntroScreen* IntroScreen::create() { return stage::createAutoreleased<IntroScreen>(); }

// When the overlay cannot be made, nothing is added to the scene and next is not run.
IntroScreen* IntroScreen::addTo(stage::Node* scene, float delay, const std::string& text, const std::string& sound,
                                float duration, stage::FiniteTimeAction* next) {
    IntroScreen* overlay = create();
    if (!overlay) return nullptr;
    scene->addChild(overlay, kSceneZ, kSceneTag);
    overlay->StartIntroScreen(delay, text, sound, duration, next);
    return overlay;
}

stage::Scene* IntroScreen::createScene() { return sceneWith<IntroScreen>(); }

bool IntroScreen::init() {
    if (!stage::Layer::init()) return false;
    hidePromotions();

    stage::Size window = windowSize();
    ScreenFit fit = currentFit();
    background_ = stage::Sprite::create("PopUp_Bg.png");
    stage::Sprite* panel = stage::Sprite::create("Intro_Panel.png");
    skipButton_ = stage::Sprite::create("Setting_Skip.png");
    textLabel_ = stage::Label::createWithTTF(kFirstText, "arial.ttf", kTextSize, kTextBox, stage::TextHAlignment::LEFT,
                                             stage::TextVAlignment::TOP);
    // All four parts are tested before the first is added, so a missing picture or font leaves the
    // layer without children.
    if (!background_ || !panel || !skipButton_ || !textLabel_) return false;

    background_->setPosition(windowCentre());
    addChild(background_, 0);
    background_->setScaleX(2.0f);

    // I5_Width lowers panel and text and raises the Skip button by the same amount. With ky 1 and
    // I5_Width 20 the panel is centred at 225 - 20 + 80 = 285 and the button at 980.25.
    panel->setPosition(window.width / 2.0f, 225.0f * fit.ky - static_cast<float>(I5_Width) + 80.0f);
    addChild(panel, 0);

    skipButton_->setScale(1.0f);
    skipButton_->setPosition(690.5f * fit.kx, 960.25f * fit.ky + static_cast<float>(I5_Width));
    addChild(skipButton_, kSkipZ);

    if (isIphone5) panel->setScaleX(1.3f);

    addChild(textLabel_, 0);
    // Anchored at its top left corner, the text keeps its first line in place whatever its length.
    textLabel_->setAnchorPoint({0.0f, 1.0f});
    textLabel_->setPosition(100.0f, 325.0f * fit.ky - static_cast<float>(I5_Width) + 80.0f);
    textLabel_->setColor(stage::Color3B::BLACK);

    listen();
    return true;
}

void IntroScreen::listen() {
    keyboardListener_ = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, kKeyBackDelay, "EnabledKeyBack");
    touchListener_ = addTouchHandlers(this, true);
    // This switches event delivery on for the whole dispatcher, not just for this layer's
    // listeners.
    dispatcher().setEnabled(true);
}

void IntroScreen::StartIntroScreen(float delay, const std::string& text, const std::string& sound, float duration,
                                   stage::FiniteTimeAction* next) {
    textLabel_->setString(text);
    // The sound name is captured by value because the call runs after the delay, when the caller's
    // string may be gone.
    stage::CallFunc* speak = stage::CallFunc::create([this, sound] {
        setScale(1.0f);
        voiceId_ = stage::Audio::instance().playEffect(sound, false, 1.0f, 0.0f, 1.0f);
    });
    // With delay 1 and duration 4 the voice starts at 1 s, next at 5 s, and the overlay goes when
    // next has ended. The duration is not taken from the sound, so the caller must make it long
    // enough for the line.
    runAction(stage::Sequence::create(stage::DelayTime::create(delay), speak, stage::DelayTime::create(duration), next,
                                      stage::RemoveSelf::create(true)));
}

bool IntroScreen::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    bool onSkip = skipButton_->getBoundingBox().containsPoint(touchPoint_);
    // The idle test and the disabled listener both keep a second tap from starting another removal
    // while the button is still dipping.
    if (onSkip && skipButton_->getNumberOfRunningActions() == 0) {
        touchListener_->setEnabled(false);
        TapSound();
        stage::Audio::instance().stopEffect(voiceId_);
        skipButton_->runAction(pressDip([this] { removeFromParent(); }));
    }
    return true;
}

void IntroScreen::onTouchesMoved(stage::Touch* touch, stage::Event*) {
    stage::Vec2 point = convertTouchToNodeSpace(touch);
    // The node moves by the step since the last touch point, not to the finger: from (10, 10) to
    // (14, 13) it shifts by (4, 3), so it keeps its offset from the finger.
    if (heldNode_) heldNode_->setPosition(heldNode_->getPosition() + (point - touchPoint_));
    touchPoint_ = point;
}

void IntroScreen::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

// A released back key does nothing here, even once the listener is enabled.
void IntroScreen::onKeyReleased(stage::KeyCode, stage::Event*) {}

// The four switches below use the listeners without a null test, so they need init to have reached
// listen.
void IntroScreen::EnabledKeyBack() { keyboardListener_->setEnabled(true); }

void IntroScreen::DisableKeyBack() { keyboardListener_->setEnabled(false); }

void IntroScreen::EnableTouch() { touchListener_->setEnabled(true); }

void IntroScreen::DisableTouch() { touchListener_->setEnabled(false); }

void IntroScreen::Tap_Sound() { TapButtonSound(); }

// Their voice file was never named: they play nothing.
void IntroScreen::Start_Vocal() {}

void IntroScreen::Entry_Sound() {}

}  // namespace game
