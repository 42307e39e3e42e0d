/*
 * Plays level 1 with two layers that swap places: the sleeping view in front, the awake view
 * parked and shrunk to nothing. Each frame update looks for the story card by its tag and starts
 * the opening lines once it has gone. Those lines run as actions on the scene layer, and a busy
 * layer ignores taps. A tap on the girl then starts one long chain on the zoom sprite, which swaps
 * the views, lets her wake and think, celebrates and ends the level.
 */
#include "game/levels/morning/Wakeup_View.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/HintAnimation.h"
#include "game/kit/ImageChange.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/ZorderLocal.h"
#include "game/levels/morning/WakeupScript.h"

namespace game {

using namespace wakeup;

stage::Scene* Wakeup_View::createScene() { return createSceneOf<Wakeup_View>(); }

std::string Wakeup_View::backgroundMusic() const { return "wakeup view music.mp3"; }

NameList Wakeup_View::reminderLines() const { return kReminderVoices; }

// Nodes added later at the same z lie on top, so the order of creation is also the order of
// drawing: the think bubble comes after both views and the zoom sprite.
void Wakeup_View::createContent() {
    firstView_ = stage::Layer::create();
    addChild(firstView_, 0);
    secondView_ = stage::Layer::create();
    addChild(secondView_, 0);

    hint_ = HintAnimation::create();
    addChild(hint_);
    hint_->BlinkHint(fitted(kHintPlace), kHintBlinks);

    // The scene goes on from the card's removal (see update), so its continuation has nothing to do.
    IntroScreen* card = IntroScreen::create();
    addChild(card, kCardZ, kCardTag);
    card->StartIntroScreen(kCardVoiceDelay, kCardText, kCardVoice, kCardDuration, nullptr);

    createFirstView();
    createSecondView();
    thinkBubble_ = ThinkBubble::add(this, kBubblePicture, fitted(kBubblePlace), 0, kBubbleText, kThoughtStyle);
    thinkBubble_.bubble->setScale(kBubbleScale);
    thinkBubble_.bubble->setVisible(false);
    // Needs both backgrounds, so it must follow createFirstView and createSecondView.
    applyTallBackgrounds();
}

void Wakeup_View::createFirstView() {
    firstBackground_ = createBackground(firstView_, "Wakup_Fist_Bg_bed.png", nullptr);
    createSwing();
    pillow_ = createSprite(firstView_, "Wakwup_pillow.png", fitted(kPillowPlace));

    sleepingGirl_ = createSkeletonAnimation(firstView_, "Girl_Sleep.json", "Girl_Sleep.atlas", 1.0f,
                                            fitted(kSleepingGirlPlace), 0);
    sleepingGirl_->setAnimation(kIdleTrack, "Idle", true);

    sleepParticles_ = stage::ParticleSystem::create("Sliping_Praticl.plist");
    sleepParticles_->setPosition(fitted(kSleepParticlesPlace));
    firstView_->addChild(sleepParticles_, kSleepParticlesZ);

    // A child of the scene, not of the first view, because swapViews shrinks and parks that view
    // while the chain on this sprite still has to run. It shows the same picture as the background
    // it grows over.
    zoomSprite_ = createSprite(this, "Wakup_Fist_Bg_bed.png", windowCentre());
    zoomSprite_->setScale(0.0f);
    zoomSprite_->setOpacity(kZoomStartOpacity);
}

// Twelve frames of 0.4 s make a 4.8 s round that ends on the picture the sprite starts with, so
// the loop has no jump. It runs while hidden, and swapViews only makes it visible.
void Wakeup_View::createSwing() {
    swingSprite_ = createSprite(this, "WV_ac_swing_1.png", fitted(kSwingPlace));
    swingSprite_->setVisible(false);
    std::vector<stage::FiniteTimeAction*> frames;
    for (const char* frame : kSwingFrames) frames.push_back(ImageChange::create(frame, kSwingFrameTime));
    swingSprite_->runAction(stage::RepeatForever::create(stage::Sequence::create(frames)));
}

void Wakeup_View::createSecondView() {
    // Parked and scaled to 0 at once; swapViews has to undo both.
    park(secondView_);
    secondView_->setScale(0.0f);
    secondBackground_ = createSprite(secondView_, "Wakeup_2_bg.png", windowCentre());
    bed_ = createSprite(secondView_, "Wakeup_bed.png", fitted(kBedPlace));

    awakeGirl_ = createSkeletonAnimation(secondView_, "Wakeup.json", "Wakeup.atlas", 1.0f, fitted(kAwakeGirlPlace), 0);
    awakeGirl_->setAnimation(kIdleTrack, kIdleAnimations[0], false);
    // Built here rather than with the scene because the loop needs the skeleton; update
    // dereferences it, so createContent must have run first.
    awakeIdle_.emplace(awakeGirl_, kIdleTrack, IdleLoop::Refill::WhenNothingQueued, IdleLoop::oneOf(kIdleAnimations));
    awakeIdle_->voiced(IdleLoop::Voicing::NewName, kIdleVoiceFormat, kIdleVoicePrefix);
}

void Wakeup_View::applyTallBackgrounds() {
    // The layer itself is squashed by the shared tall-screen rule; the zoom sprite keeps its scale.
    stretchForTallScreen(firstBackground_);
    stretchForTallScreen(secondBackground_);
}

void Wakeup_View::update(float) {
    // The flag keeps the opening to a single start, since the card's tag stays absent in every
    // later frame.
    if (!openingVoiceStarted_ && !getChildByTag(kCardTag)) {
        openingVoiceStarted_ = true;
        Start_Vocal();
    }
    awakeIdle_->step();
}

void Wakeup_View::Start_Vocal() {
    playSFX(kAsleepVoice);
    runAction(beatSequence(kOpening, {}));
}

// Pausing is allowed only while the first background has no action running.
bool Wakeup_View::pauseCheck() { return firstBackground_->getNumberOfRunningActions() == 0; }

void Wakeup_View::everyTouchBegan() {
    endReminders();
}

bool Wakeup_View::onTouchesBegan(stage::Touch*, stage::Event*) {
    // Busy while the opening lines run, and while the think bubble is up.
    if (getNumberOfRunningActions() > 0) return true;
    // The chain runs on the zoom sprite, so the layer is not busy for its first seconds. The tag
    // is what stops a second tap from starting the chain again.
    if (sleepingGirl_->getBoundingBox().containsPoint(touchPoint_) && sleepingGirl_->getTag() != kWokenTag) {
        sleepingGirl_->setTag(kWokenTag);
        sleepParticles_->resetSystem();
        startWakeUpChain();
    }
    return true;
}

// Nodes follow ChainCast and calls follow ChainCall, so each list must keep its enum's order. The
// inner chainCast runs only when the thinking beat fires, so the function does not call itself
// without end.
BeatCast Wakeup_View::chainCast() {
    return {.nodes = {awakeGirl_, thinkBubble_.bubble},
            .calls = {[this] { swapViews(); }, [this] { runAction(beatSequence(kWhileThinking, chainCast())); },
                      [this] { celebrate(); }}};
}

void Wakeup_View::startWakeUpChain() {
    std::vector<stage::FiniteTimeAction*> chain = {stage::ScaleTo::create(kZoomTime, kZoomScale)};
    // The zoom has already used kZoomTime, so the beats are counted from there: the swap at 1.0
    // follows at once, and the wake-up at 1.2 comes 0.2 s later.
    for (stage::FiniteTimeAction* beat : beatSteps(kWakeUpChain, chainCast(), kZoomTime)) chain.push_back(beat);
    // Runs beside the chain, so the sprite is opaque halfway through the zoom.
    zoomSprite_->runAction(stage::FadeTo::create(kZoomFadeTime, 255));
    zoomSprite_->runAction(stage::Sequence::create(chain));
}

void Wakeup_View::swapViews() {
    secondView_->setScale(1.0f);
    secondView_->setPosition(0.0f, 0.0f);
    firstView_->setScale(0.0f);
    park(firstView_);
    swingSprite_->setVisible(true);
    // Shrunk, not removed: the remaining beats still run on this sprite.
    zoomSprite_->setScale(0.0f);
}

// Called 17.2 s after the tap, so the burst comes at 18.2, one second before the level ends at
// 19.2.
void Wakeup_View::celebrate() {
    addCompletionParticles(kParticlesZ);
    burstCompletion(kBurstDelay);
}

void Wakeup_View::Tap_Sound() { playSFX("otherbutton.mp3"); }

// Its file name is empty: nothing plays.
void Wakeup_View::Entry_Sound() {}

void Wakeup_View::Touch_Method(float t) { TouchMethod(t); }

void Wakeup_View::Touch_End_MovingSprite(stage::Sprite* sprite, const stage::Vec2& point) {
    TouchMethod(0.5f);
    sprite->runAction(stage::Sequence::create(stage::EaseBackOut::create(stage::MoveTo::create(0.45f, point)),
                                              ZorderLocal::create(1)));
}

}  // namespace game
