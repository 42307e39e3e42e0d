// What a tapped thumbnail does: its item goes on the face or comes off, the choice is kept in the
// look globals, and the scene praises it; once every category was used, the done button shows.
#include "engine/action/Actions.h"
#include "engine/scene/Slider.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/RandomPick.h"
#include "game/kit/SpriteWithHue.h"
#include "game/levels/makeover/MakeupItems.h"
#include "game/levels/makeover/Makeup_View.h"

namespace game {

using namespace makeover;

void Makeup_View::applyItemOnCharacter() {
    if (category < 1 || category > kCategoryCount) return;
    categoryUsed[static_cast<std::size_t>(category)] = kUsed;
    if (chosenItem == *kCategories[category].item)
        takeOff(category);
    else
        putOn(category, chosenItem);
    // Looked at once the item is on, so that this tap's praise never cuts the completion line.
    checkViewDone();
}

void Makeup_View::takeOff(int c) {
    const CategoryRow& row = kCategories[c];
    *row.item = 0;
    if (row.hue) clearHue(c);
    if (c == EarringCategory || c == NecklaceCategory) hueSlider->setScale(0.0f);
    if (row.hideWhenOff)
        faceSprite(row.layer)->setVisible(false);
    else
        showItem(c, 0);
    stillThumbnails(c);
}

void Makeup_View::putOn(int c, int item) {
    const CategoryRow& row = kCategories[c];
    *row.item = item;
    appriciation();
    stage::Vec2 burst = fittedPoint(row.burst);
    burst.y -= 3.0f * tallOffset;
    itemParticles->ResetParticle(false, burst, kItemBurstDelay);
    if (row.hue) clearHue(c);
    if (c == EarringCategory || c == NecklaceCategory) {
        hueSlider->setScale(1.0f);
        placeJewelSparkles(c, item);
    }
    stillThumbnails(c);
    wiggleItem(c, item);
    if (row.hideWhenOff) faceSprite(row.layer)->setVisible(true);
    showItem(c, item);
}

// The slider's handler tints the layer with the slider's start and stores it; the layer then shows
// no hue, and its global says so, for the hair as for the jewellery.
void Makeup_View::clearHue(int c) {
    const CategoryRow& row = kCategories[c];
    hueSlider->setValue(kHueStart);
    hueLayer(row.layer)->setHue(0.0f);
    *row.hue = 0.0f;
}

void Makeup_View::wiggleItem(int c, int item) {
    if (item < 1 || item > itemCount[static_cast<std::size_t>(c)]) return;
    itemThumbs[static_cast<std::size_t>(c)][static_cast<std::size_t>(item)]->runAction(
        stage::RepeatForever::create(stage::Sequence::create(stage::RotateTo::create(kItemWiggleTime, -kItemWiggleAngle),
                                                             stage::RotateTo::create(kItemWiggleTime, 0.0f),
                                                             stage::RotateTo::create(kItemWiggleTime, kItemWiggleAngle))));
}

// This also stops the tap effect the touch has just started on the tapped thumbnail.
void Makeup_View::stillThumbnails(int c) {
    for (int k = 1; k <= itemCount[static_cast<std::size_t>(c)]; ++k) {
        stage::Sprite* thumb = itemThumbs[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)];
        thumb->setRotation(0.0f);
        thumb->stopAllActions();
    }
}

void Makeup_View::checkViewDone() {
    for (int c = 1; c <= kCategoryCount; ++c)
        if (categoryUsed[static_cast<std::size_t>(c)] != kUsed) return;
    for (int c = 1; c <= kCategoryCount; ++c) categoryUsed[static_cast<std::size_t>(c)] = kCompleted;
    burstCompletion(kFinishBurstDelay);
    sayLine(kCompletionVoice);
    doneButton->setVisible(true);
    ScaleInOutEffect(doneButton);
}

// The cooldown runs on the sub-panel's up arrow, so its tap effect holds praise back too.
void Makeup_View::appriciation() {
    if (subPanelUp->getNumberOfRunningActions() > 0) return;
    subPanelUp->runAction(stage::DelayTime::create(kPraiseCooldown));
    sayLine(randomPick(kPraiseVoices));
}

}  // namespace game
