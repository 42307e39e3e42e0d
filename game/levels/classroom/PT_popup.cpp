/*
 * Builds a result panel from the process-wide counters and, when its button takes effect, writes
 * the new values back to the same globals before removing itself, so no result is passed in or
 * handed back.
 */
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
    createPanel();
    // One comparison picks both title and button: a score of 10 gives the level up with OK, a
    // score of 9 game over with restart.
    bool levelUp = score_counter == kLevelUpScore;
    createSprite(this, levelUp ? kLevelUpTitle : kGameOverTitle, fitted(kTitlePlace));
    resultButton_ = createSprite(this, levelUp ? kOkButton : kRestartButton, fitted(kPopupButtonPlace));

    // The numbers as they stand now; they do not change while the popup stands.
    clockBoard_ = counterBoard(this, kResultClockFile, kResultClockBoard, timer_counter, true);
    lifeBoard_ = counterBoard(this, kLifeBoardFile, kResultLifeBoard, life_counter);
    levelBoard_ = counterBoard(this, kLevelBoardFile, kResultLevelBoard, level_counter);
    scoreBoard_ = counterBoard(this, kScoreBoardFile, kResultScoreBoard, score_counter);
}

bool PT_popup::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (!resultButton_->getBoundingBox().containsPoint(touchPoint_)) return true;
    // Tested before the score is zeroed below; the other way round, a level up would cost a life
    // too.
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
    // The popup may be destroyed once its parent lets it go, so no member is used after this.
    removeFromParent();
    return true;
}

}  // namespace game
