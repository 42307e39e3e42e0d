/*
 * Builds the changing scene and moves it on with two taps on the next button. createContent() lays
 * out the nodes and runs the opening script; the first accepted tap changes the girl's slots
 * behind the screen, the second brings her out and runs the ending script. Each stage runs as an
 * action on the layer, and the touch handler refuses taps while one is running, so stages cannot
 * overlap. The hand blinks through an action of its own, which does not block taps.
 */
#include "game/levels/morning/Get_ready.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/ParticleSetup.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"

namespace game {

using namespace getready;

stage::Scene* Get_ready::createScene() { return createSceneOf<Get_ready>(); }

void Get_ready::createContent() {
    addCompletionParticles(kParticlesZ);

    background_ = stage::Sprite::create(kBackground);
    background_->setPosition(windowCentre());
    addChild(background_, 0);
    screen_ = stage::Sprite::create(kScreenPicture);
    screen_->setPosition(fitted(kScreenPlace));
    addChild(screen_, kScreenZ);

    girl_ = createSkeletonAnimation(this, kGirlJson, kGirlAtlas, 1.0f, fitted(kGirlPlace), kGirlZ);
    girl_->setScale(kGirlScale);
    for (const char* slot : kGirlHiddenSlots) HideSlot(girl_, slot);
    girl_->setAnimation(kGirlTrack, kIdleAnimation, true);

    shadow_ = createSprite(this, kShadowPicture, fitted(kShadowPlace));
    handHint_ = createSprite(this, kHandPicture, fitted(kHandPlace), kHandZ);
    handHint_->setAnchorPoint(kHandAnchor);
    handHint_->setOpacity(0);
    thinkBubble_ = ThinkBubble::add(this, kBubblePicture, fitted(kBubblePlace), kBubbleZ, kFirstThought, kThoughtStyle);
    thinkBubble_.bubble->setScale(kBubbleScale);
    thinkBubble_.bubble->setVisible(false);
    nextButton_ = createSprite(this, kNextPicture, fitted(kNextPlace));

    addIdleSkeleton(girl_, kIdleAnimations);
    // cast() takes the girl and bubble pointers as they are now, so both must be created before
    // this line.
    runAction(beatSequence(kOpening, cast()));

    // Landscape windows squash the layer across instead (the shared tall-screen rule), and leave the
    // background as it is.
    stage::Size window = windowSize();
    if (window.width <= window.height) stretchForTallScreen(background_);
}

// A script beat names its callback by position here: 0 starts the hand, 1 changes the thought, 2
// fires the burst. Reordering them would change what the scripts do.
BeatCast Get_ready::cast() {
    return {.nodes = {girl_, thinkBubble_.bubble},
            .calls = {[this] { blinkHand(kFirstHandBlinks); },
                      [this] { thinkBubble_.text->setString(kDressThought); },
                      [this] { burstCompletion(kAdmireParticleDelay); }}};
}

void Get_ready::Start_Vocal() { playSFX(kOpeningVoice); }

// After a wait, the hand fades out and in as the blinks say, for ever.
void Get_ready::blinkHand(std::span<const Blink> blinks) {
    // The wait is part of the repeated sequence: with two blinks the hand waits, fades twice, then
    // waits again.
    std::vector<stage::FiniteTimeAction*> steps = {stage::DelayTime::create(kHandWait)};
    for (const Blink& blink : blinks) steps.push_back(stage::FadeTo::create(blink.time, blink.opacity));
    handHint_->runAction(stage::RepeatForever::create(stage::Sequence::create(steps)));
}

bool Get_ready::onTouchesBegan(stage::Touch*, stage::Event*) {
    // While the opening or a tap's own sequence runs on the layer, taps are ignored.
    if (!nextButton_->getBoundingBox().containsPoint(touchPoint_) || getNumberOfRunningActions() > 0) return true;
    // The blinking never ends by itself; left running, it would compete with the loop
    // changeBehindScreen() starts later.
    handHint_->stopAllActions();
    park(handHint_);
    TapSound();
    // The count before this tap picks the stage: 0 changes, 1 comes out, and from 2 on no stage
    // follows.
    int before = tapCount_++;
    if (before == 0)
        changeBehindScreen();
    else if (before == 1)
        comeOutDressed();
    return true;
}

void Get_ready::changeBehindScreen() {
    shadow_->setVisible(false);
    girl_->setPosition(fitted(kBehindScreenPlace));
    // One below the screen hides her behind it; comeOutDressed() uses one above to put her in
    // front.
    girl_->setLocalZOrder(kScreenZ - 1);
    girl_->setScale(kBehindScreenScale);
    for (const char* slot : kOutfitSlots) ShowSlot(girl_, slot);
    for (const char* slot : kRobeSlots) HideSlot(girl_, slot);
    // The delay runs on the layer, so taps stay refused until the hand is back from where it was
    // parked.
    runAction(stage::Sequence::create(stage::DelayTime::create(kChanging), stage::CallFunc::create([this] {
                                          handHint_->setPosition(fitted(kHandPlace));
                                          blinkHand(kSecondHandBlinks);
                                      })));
}

void Get_ready::comeOutDressed() {
    shadow_->setVisible(true);
    completionParticles_->ResetParticle(false, fitted(kOutfitParticlePlace), kOutfitParticleDelay, true);
    girl_->setLocalZOrder(kScreenZ + 1);
    girl_->setPosition(fitted(kGirlPlace));
    girl_->setScale(kGirlScale);
    runAction(beatSequence(kEnd, cast()));
}

}  // namespace game
