#include "game/levels/classroom/PT_popup.h"

#include "engine/scene/Sprite.h"
#include "game/kit/Helpers.h"
#include "game/levels/classroom/PlaneCounters.h"
#include "game/levels/classroom/PlaneNodes.h"
#include "game/levels/classroom/PlanePopupLayout.h"
#include "game/levels/classroom/PlaneThrowScript.h"

namespace game {

using namespace plane;

stage::Scene* PT_popup::createScene() { return createSceneOf<PT_popup>(); }

void PT_popup::createContent() {
    background_ = centredSprite(this, kPopupBackdrop);
    panel_ = createSprite(this, kPanelFile, fitted(kPanelPlace));
    bool levelUp = score_counter == kLevelUpScore;
    title_ = createSprite(this, levelUp ? kLevelUpTitle : kGameOverTitle, fitted(kTitlePlace));
    resultButton_ = createSprite(this, levelUp ? kOkButton : kRestartButton, fitted(kPopupButtonPlace));

    clockBoard_ = createSprite(this, kResultClockFile, fitted(kResultClockBoard));
    lifeBoard_ = createSprite(this, kLifeBoardFile, fitted(kResultLifeBoard));
    levelBoard_ = createSprite(this, kLevelBoardFile, fitted(kResultLevelBoard));
    scoreBoard_ = createSprite(this, kScoreBoardFile, fitted(kResultScoreBoard));
    // The numbers as they stand now; they do not change while the popup stands.
    scoreLabel_ = boardNumber(scoreBoard_, score_counter);
    levelLabel_ = boardNumber(levelBoard_, level_counter);
    lifeLabel_ = boardNumber(lifeBoard_, life_counter);
    clockLabel_ = boardNumber(clockBoard_, timer_counter, true);
}

bool PT_popup::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (!resultButton_->getBoundingBox().containsPoint(touchPoint_)) return true;
    if (score_counter < kLevelUpScore) {
        TapSound();
        --life_counter;
    } else if (score_counter == kLevelUpScore) {
        TapSound();
    } else {
        return true;
    }
    score_counter = 0;
    timer_counter = kClockStart;
    removeFromParent();
    return true;
}

}  // namespace game
