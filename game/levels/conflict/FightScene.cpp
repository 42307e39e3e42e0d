/*
 * Gives the fight scenes their shared corridor, mouth movement and fade. addCorridor must run
 * before lipSync, which uses the corridor node for its timers.
 */
#include "game/levels/conflict/FightScene.h"

#include "engine/action/DelayTime.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/LipSync.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/FightScript.h"

namespace game {

void FightScene::addCorridor() {
    fightBg_ = addPicture(this, fight::kBackground, windowCentre());
    stage::Size window = windowSize();
    // A square window counts as portrait here.
    if (window.width <= window.height) stretchForTallScreen(fightBg_);
}

void FightScene::lipSync(stage::SkeletonNode* speaker, const char* mouth, float seconds, float after) {
    LipsingAnimation(speaker, mouth, seconds, fightBg_);
    // Both timers start together, so this one covers the mouth time as well: 1.22 s plus 0.5 s
    // keeps the corridor busy for 1.72 s.
    if (after > 0.0f) fightBg_->runAction(stage::DelayTime::create(seconds + after));
}

void FightScene::fadeTo(stage::Scene* next, float seconds) {
    stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(seconds, next));
}

}  // namespace game
