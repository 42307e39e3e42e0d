/*
 * Builds a one-screen demo of the kit and takes it through two stages, narration and then hints.
 * init makes the nodes first, because the touch handler, the narration's closure and the hints use
 * them without null checks. update looks for the narration's tag each frame and, once the card is
 * gone, stops itself and shows the hints. A touch is tried against the circle, then against the
 * button, whose tap leads to a new scene built the same way.
 */
#include "game/kit/KitDemo.h"

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/HintAnimation.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/Listeners.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/SceneWith.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/SpriteWithHue.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/kit/WindowSize.h"
#include "game/shell/GameState.h"

namespace game {

namespace {

constexpr const char* kNarration =
    "This is the scene kit. Tap the circle for a burst, or the button to fade round to a new copy.";
constexpr const char* kNarrationVoice = "This is the scene kit.mp3";
constexpr float kNarrationDelay = 1.0f;
constexpr float kNarrationTime = 3.0f;
constexpr float kHueTurnPerSecond = 1.0f;
constexpr stage::Vec2 kCirclePosition{384.0f, 560.0f};
constexpr stage::Vec2 kAgainPosition{384.0f, 200.0f};
constexpr int kNarrationZ = 10000;
// startNarration adds the card under this tag and update looks for the same one, so the two must
// agree.
constexpr int kNarrationTag = 1010;

}  // namespace

KitDemo* KitDemo::create() { return stage::createAutoreleased<KitDemo>(); }

stage::Scene* KitDemo::createScene() { return sceneWith<KitDemo>(); }

bool KitDemo::init() {
    if (!stage::Layer::init()) return false;
    addChild(stage::ColorLayer::create(stage::Color4B(190, 225, 245, 255)), -1);

    circle_ = SpriteWithHue::create("EP_Level.png");
    if (!circle_) return false;
    circle_->setPosition(kCirclePosition);
    circle_->setScale(1.5f);
    addChild(circle_, 1);
    // The step is scaled by elapsed time, so the speed does not depend on the frame rate: two
    // frames of 0.5 s add 1, as one of 1 s does.
    circle_->schedule([this](float dt) { circle_->setHue(circle_->getHue() + kHueTurnPerSecond * dt); }, "turnHue");

    again_ = createSprite(this, "Setting_Level.png", kAgainPosition, 1);

    hints_ = HintAnimation::create();
    particles_ = ParticleSetup::create();
    if (!again_ || !hints_ || !particles_) return false;
    addChild(hints_, 100);
    addChild(particles_, 1000);

    addTouchListener(
        this, [this](stage::Touch* touch, stage::Event* event) { return onTouchBegan(touch, event); }, {}, {}, false);

    // The tall-screen layout of every level scene, which brings the Skip button into the window.
    if (isIphone5) setScaleY(0.8f);
    startNarration();
    scheduleUpdate();
    return true;
}

// The hints come once the narration is gone, however it went: a Skip drops its follow-up.
void KitDemo::update(float) {
    if (getChildByTag(kNarrationTag)) return;
    unscheduleUpdate();
    showHints();
}

void KitDemo::startNarration() {
    IntroScreen* intro = IntroScreen::create();
    // Without a card, update finds no tag on its first call and goes straight to the hints.
    if (!intro) return;
    addChild(intro, kNarrationZ, kNarrationTag);
    // Left to run, the burst comes at 1 + 3 = 4 s.
    stage::Sequence* next =
        stage::Sequence::create(stage::CallFunc::create([this] { particles_->ResetParticle(true, {}, 0.0f); }));
    intro->StartIntroScreen(kNarrationDelay, kNarration, kNarrationVoice, kNarrationTime, next);
}

void KitDemo::showHints() {
    stage::Size window = windowSize();
    hints_->ShowTapHintHand(kAgainPosition + stage::Vec2{20.0f, -20.0f}, 0.0f, 0.5f);
    hints_->OneWayHintAnimation(1.0f, 120.0f, kCirclePosition.y - 200.0f, window.width - 220.0f,
                                kCirclePosition.y - 200.0f, -1, 2);
}

bool KitDemo::onTouchBegan(stage::Touch* touch, stage::Event*) {
    stage::Vec2 point = convertTouchToNodeSpace(touch);
    if (circle_->getBoundingBox().containsPoint(point)) {
        TapSound();
        ScaleInOutEffectOnce(circle_);
        particles_->ResetParticle(false, point, 0.0f, true);
        return true;
    }
    // The 0.4 s wait below runs as an action of the button, so a second tap in that time fails
    // this test and cannot replace the scene twice.
    if (again_->getBoundingBox().containsPoint(point) && again_->getNumberOfRunningActions() == 0) {
        TapSound();
        hints_->HideHint();
        TapEffect(again_);
        again_->runAction(stage::Sequence::create(stage::DelayTime::create(0.4f), stage::CallFunc::create([] {
            stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, KitDemo::createScene()));
        })));
        return true;
    }
    return false;
}

}  // namespace game
