/*
 * Locks the scene's input, runs a short dip on the button and ends with the caller's step. Nothing
 * here turns the touches or the back key on again, so a step that stays in the scene has to do it.
 */
#include "game/kit/LeavingPress.h"

#include "engine/action/CallFunc.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/runtime/Director.h"
#include "game/kit/LevelScene.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TransitionRoundFade.h"

namespace game {

namespace {
constexpr float kPressStep = 0.2f;
}  // namespace

void pressLeavingButton(LevelScene* scene, stage::Node* button, std::function<void()> then) {
    TapSound();
    scene->DisableTouch();
    scene->DisableKeyBack();
    button->runAction(pressDip(std::move(then)));
}

stage::Sequence* pressDip(std::function<void()> then) {
    // `then` is the last action of the sequence, so stopping the button's actions midway drops it.
    return stage::Sequence::create(stage::ScaleTo::create(kPressStep, 0.9f), stage::ScaleTo::create(kPressStep, 1.0f),
                                   stage::CallFunc::create(std::move(then)));
}

void roundFadeTo(stage::Scene* next, float seconds) {
    stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(seconds, next));
}

}  // namespace game
