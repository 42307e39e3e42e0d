/*
 * Runs the scene change as one sequence on the iris picture: shrink, swap the visible scene, grow,
 * finish. Creation goes through the three-argument initWithDuration, which prepares the transition
 * as a game scene. onEnter makes sure there is an outgoing scene, then starts the sequence, and
 * onExit takes the picture off again.
 */
#include "game/kit/TransitionRoundFade.h"

#include "engine/action/Actions.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Sprite.h"
#include "game/core/SceneRatio.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"

namespace game {

namespace {
constexpr float kOpenScale = 17.0f;
constexpr int kPictureZ = 2;  // above both scenes
}  // namespace

TransitionRoundFade* TransitionRoundFade::create(float duration, stage::Scene* scene) {
    return create(duration, scene, stage::Color3B::BLACK);
}

TransitionRoundFade* TransitionRoundFade::create(float duration, stage::Scene* scene, const stage::Color3B& color) {
    return stage::createInitialised<TransitionRoundFade>(
        [&](TransitionRoundFade& fade) { return fade.initWithDuration(duration, scene, color); });
}

bool TransitionRoundFade::initWithDuration(float duration, stage::Scene* scene, const stage::Color3B& color) {
    if (!stage::TransitionScene::initWithDuration(duration, scene)) return false;
    // Squashed and banded like every scene of the game while it draws the two.
    prepareScene(this);
    color_ = stage::Color4B(color, 0);
    return true;
}

// Declaring the three-argument form alone would hide the base's two-argument one from callers;
// this one also brings them through prepareScene.
bool TransitionRoundFade::initWithDuration(float duration, stage::Scene* scene) {
    return initWithDuration(duration, scene, stage::Color3B::BLACK);
}

void TransitionRoundFade::onEnter() {
    // The first scene of the app has nothing to leave: an empty scene plays the outgoing part.
    if (!getOutScene()) {
        setOutgoing(stage::Scene::create(), false);
        getOutScene()->onEnter();
    }
    stage::TransitionScene::onEnter();

    showScenes(true, false);
    stage::Sprite* picture = stage::Sprite::create("CCTransitionRoundFade.png");
    if (!picture) return;
    picture->setPosition(windowCentre());
    // ScaleTo starts from the current scale, so the open scale must be set before the sequence
    // runs.
    picture->setScale(kOpenScale);
    addChild(picture, kPictureZ, kRoundFadeTag);

    // With a duration of 1 s the picture shrinks from 17 to 1 in 0.5 s, the scenes swap, and it is
    // back at 17 after 1 s.
    float half = getDuration() / 2.0f;
    picture->runAction(stage::Sequence::create(stage::ScaleTo::create(half, 1.0f),
                                               stage::CallFunc::create([this] { showScenes(false, true); }),
                                               stage::ScaleTo::create(half, kOpenScale),
                                               stage::CallFunc::create([this] { finish(); })));
}

void TransitionRoundFade::onExit() {
    stage::TransitionScene::onExit();
    removeChildByTag(kRoundFadeTag, false);
}

}  // namespace game
