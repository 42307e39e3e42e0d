// Bath_view2's first view: the panel with the dish of petals and the gel, dragged into the tub.
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/morning/BathFrames.h"
#include "game/levels/morning/Bath_view2.h"

namespace game {

using namespace bath;

namespace {

// Only the rectangle's origin goes through fitted; its width and height are used exactly as the
// row gives them.
stage::Rect targetOf(const PanelItem& row) {
    stage::Vec2 origin = fitted(row.target);
    return {origin.x, origin.y, row.targetSize.width, row.targetSize.height};
}

}  // namespace

void Bath_view2::firstViewCreate() {
    standingGirl_->runAction(stage::MoveTo::create(kStandingGirlAwayTime, fitted(kStandingGirlAway)));
    firstViewActive_ = true;
    createSprite(this, kPanelPicture, fitted(kPanelPlace));
    dish_ = createSprite(this, kFlowerDish.restPicture, fitted(kFlowerDish.rest));
    gel_ = createSprite(this, kShowerGel.restPicture, fitted(kShowerGel.rest));
    bottleDrop_ = createSprite(this, kBottleDropPicture, fitted(kBottleDropPlace));
    // Stays invisible until pourGel raises it to full opacity and fades it out again.
    bottleDrop_->setOpacity(0);
    // The gel waits for the petals.
    gel_->setOpacity(kLockedGel);
    setindication(kDishHint);
    runAction(stage::Sequence::create(stage::DelayTime::create(kPetalsPromptDelay),
                                      stage::CallFunc::create([] { playSFX(kPetalsVoice); })));
}

// Takes an item only when the touch lies in its box and its opacity is exactly kFree, so the gel
// at kLockedGel, or an item in the middle of its pour, ignores the tap. The result tells whether
// anything was taken.
bool Bath_view2::pickPanelItem() {
    bool picked = false;
    for (auto [item, row] : {std::pair{dish_, &kFlowerDish}, std::pair{gel_, &kShowerGel}}) {
        if (!item->getBoundingBox().containsPoint(touchPoint_) || item->getOpacity() != kFree) continue;
        pauseButton_->setOpacity(0);
        TapSound();
        setindication(kTubHint);
        // A return still under way would pull it out of the hand.
        item->stopAllActions();
        item->setOpacity(kInHand);
        item->setLocalZOrder(kHeldZ);
        item->setTexture(row->heldPicture);
        picked = true;
    }
    return picked;
}

// The dish is looked at first: while it is in the hand the gel is not.
void Bath_view2::movePanelItem() {
    for (auto [item, row] : {std::pair{dish_, &kFlowerDish}, std::pair{gel_, &kShowerGel}}) {
        if (item->getOpacity() != kInHand) continue;
        item->setPosition(touchPoint_ + kHeldItemLift);
        // The box is tested at the position just set, lift included, so the drop follows the
        // picture rather than the finger.
        if (item->getBoundingBox().intersectsRect(targetOf(*row))) dropPanelItem(item, *row);
        return;
    }
}

// An item already dropped is at kBusy, not kInHand, so letting go after the drop leaves its pour
// running.
void Bath_view2::returnPanelItem() {
    for (auto [item, row] : {std::pair{dish_, &kFlowerDish}, std::pair{gel_, &kShowerGel}}) {
        if (item->getOpacity() != kInHand) continue;
        // Free again before the move home has ended, so the item can be caught on its way back.
        item->setOpacity(kFree);
        item->setLocalZOrder(kRestZ);
        item->runAction(stage::MoveTo::create(kItemReturnTime, fitted(row->rest)));
        item->setTexture(row->restPicture);
        return;
    }
}

// One sequence serves both items. Counted from the drop, the tilt starts at 1.0 s, the pour
// callback runs at 1.5 s, the item turns upright at 3.5 s, is home at 4.2 s, and the closing
// callback runs at 6.2 s.
void Bath_view2::dropPanelItem(stage::Sprite* item, const PanelItem& row) {
    setindication(kNoHint);
    // Neither the move nor the release accepts this state, so nothing but the sequence below moves
    // the item from here on.
    item->setOpacity(kBusy);
    item->setPosition(fitted(row.dropped));
    bool dish = item == dish_;
    item->runAction(stage::Sequence::create(
        stage::DelayTime::create(kBeforeTilt), stage::RotateTo::create(kTiltTime, row.pourAngle),
        stage::CallFunc::create([this, dish] { dish ? pourPetals() : pourGel(); }),
        stage::DelayTime::create(kPouring), stage::RotateTo::create(kUprightTime, 0.0f),
        stage::MoveTo::create(kHomeTime, fitted(row.rest)), stage::DelayTime::create(kAfterHome),
        stage::CallFunc::create([this, dish] { dish ? petalsPoured() : gelPoured(); })));
}

void Bath_view2::pourPetals() {
    dish_->setTexture(kEmptyDishPicture);
    for (int i = 0; i < kPetalCount; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        // Later petals take longer: the first arrives after 0.1 s, the eighth after 0.8 s.
        float time = static_cast<float>(i + 1) * kPetalMoveStep;
        petalsA_[at]->setVisible(true);
        petalsA_[at]->runAction(stage::MoveTo::create(time, fitted(kPetalTargetsA[at])));
        petalsB_[at]->setVisible(true);
        petalsB_[at]->runAction(stage::MoveTo::create(time, fitted(kPetalTargetsB[at])));
    }
    // Lifts the lock set in firstViewCreate: from the pour on, pickPanelItem accepts the gel.
    gel_->setOpacity(kFree);
    gel_->setLocalZOrder(kHeldZ);
    dish_->setLocalZOrder(kRestZ);
    toolBurst(kTubParticlePlace, kTubParticleDelay);
}

void Bath_view2::petalsPoured() {
    // Any value other than kFree keeps the dish from being picked again; this one also leaves it
    // visibly faded.
    dish_->setOpacity(kUsed);
    playSFX(kGelVoice);
    gel_->setOpacity(kFree);
}

// Runs while the bottle is still tilted, 4.7 s before gelPoured.
void Bath_view2::pourGel() {
    toolBurst(kTubParticlePlace, kTubParticleDelay);
    bottleDrop_->setOpacity(255);
    bottleDrop_->runAction(stage::FadeTo::create(kBottleDropFade, 0));
    firstViewActive_ = false;

    colouredWater_->setVisible(true);
    std::vector<stage::FiniteTimeAction*> colouring;
    appendFrames(colouring, kColouredWaterFrames);
    // The callback must stay the last step: the five frames take 0.5 s together, and only then
    // does the looping surface replace the coloured water.
    colouring.push_back(stage::CallFunc::create([this] {
        colouredWater_->setVisible(false);
        colouredSurface_->setVisible(true);
        colouredSurface_->runAction(loopedFrames(kColouredSurfaceFrames, kColouredSurfaceFrameTime));
    }));
    colouredWater_->runAction(stage::Sequence::create(colouring));
}

// The last step of the gel's sequence, so no move home is left to pull the items back from the
// places set here.
void Bath_view2::gelPoured() {
    colouredWater_->setVisible(true);
    dish_->setPosition(fitted(kFlowerDish.awayAfterUse));
    gel_->setPosition(fitted(kShowerGel.awayAfterUse));
    seconViewCreate();
    gel_->setOpacity(kUsed);
    gel_->setLocalZOrder(kRestZ);
}

}  // namespace game
