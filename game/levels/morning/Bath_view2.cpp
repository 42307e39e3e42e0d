/*
 * Builds the bathroom scene and runs its first stage: the opening with its timed thoughts, the
 * Skip button, the blinking hints and the faucet that fills the tub. createContent() places the
 * nodes up front, many of them hidden or parked, and later steps show them or move them in. The
 * opening ends in leaveOpening(), reached from the bubble's timeline or through skip(), and the
 * zero scale it leaves on the Skip button is what makes everyTouchBegan() accept later touches. An
 * accepted touch goes to the faucet, then to the tools or panel of the active view, then to the
 * drain. The faucet starts the filling and schedules firstViewCreate().
 */
#include "game/levels/morning/Bath_view2.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/RandomPick.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/morning/BathFrames.h"

namespace game {

using namespace bath;

namespace {

stage::Sprite* hiddenSprite(stage::Node* parent, const char* file, const DesignPlace& place) {
    // Created early and only hidden, so the sprite takes its place among its siblings now and
    // later steps need no more than setVisible(true).
    stage::Sprite* sprite = createSprite(parent, file, fitted(place));
    sprite->setVisible(false);
    return sprite;
}

}  // namespace

stage::Scene* Bath_view2::createScene() { return createSceneOf<Bath_view2>(); }

Bath_view2* Bath_view2::create() { return stage::createAutoreleased<Bath_view2>(); }

void Bath_view2::createContent() {
    addCompletionParticles(kParticlesZ);

    background_ = addPicture(this, kBackground, windowCentre(), 0);
    createTub();
    cover_ = createSprite(this, kCoverPicture, fitted(kCoverPlace), kCoverZ);
    createStandingGirl();
    skip_ = addPicture(this, kSkipPicture, fitted(kSkipPlace), kSkipZ);

    thinkBubble_ = ThinkBubble::add(this, kBubblePicture, fitted(kBubblePlace), kBubbleZ, "", kThoughtStyle);
    thinkBubble_.bubble->setVisible(false);
    // openingCast() copies the node pointers at this moment, so the standing girl and the bubble
    // must both exist before this line.
    thinkBubble_.bubble->runAction(beatSequence(kThoughts, openingCast()));

    createPetals();
    // Both hints have to be created before the first setindication(), which stops and parks them
    // without a null check.
    arrowHint_ = createSprite(this, kArrowPicture, kParkedPlace, kArrowZ);
    handHint_ = createSprite(this, kHandPicture, kParkedPlace, kHandZ);
    handHint_->setAnchorPoint(kHandAnchor);
    // Slots 0 and 2 only; slot 1, the pink one, is still null when createContent() ends.
    bubbles_[0] = hiddenSprite(this, kBubble3, kBubble3Place);
    bubbles_[2] = hiddenSprite(this, kBubble2, kBubble2Place);
    createTubGirl();
    createWatch();

    // The hand blinks at the faucet from the start, though the faucet waits for the opening's end.
    setindication(kFaucetHint);
    stretchForTallScreen(background_);
}

void Bath_view2::createTub() {
    // No z is passed for the tub's parts, so their order of creation layers them: back, faucet,
    // water, then the front over the water. Keep new parts in the right spot of this sequence.
    createSprite(this, kTubBackPicture, fitted(kTubPlace));
    faucet_ = createSprite(this, kFaucetPicture, fitted(kFaucetPlace));
    tapWater_ = hiddenSprite(this, kTapWaterFirst, kFaucetPlace);
    tubWater_ = hiddenSprite(this, kTubWaterFirst, kTubPlace);
    surface_ = hiddenSprite(this, kTubWaterFirst, kSurfacePlace);
    // The loop already runs while the sprite is hidden, so fillTub() only has to make it visible.
    surface_->runAction(loopedFrames(kSurfaceFrames, kSurfaceFrameTime));
    colouredWater_ = hiddenSprite(this, kColouredWaterFirst, kTubPlace);
    colouredSurface_ = hiddenSprite(this, kColouredWaterFirst, kColouredSurfacePlace);
    colouredSurface_->runAction(loopedFrames(kColouredSurfaceFrames, kColouredSurfaceFrameTime));
    createSprite(this, kTubFrontPicture, fitted(kTubPlace));
    drain_ = createSprite(this, kDrainPicture, fitted(kDrainPlace));
    createSprite(this, kTablePicture, fitted(kTablePlace));
}

void Bath_view2::createStandingGirl() {
    standingGirl_ = createSkeletonAnimation(this, kStandingGirlJson, kStandingGirlAtlas, 1.0f, fitted(kGirlPlace),
                                            kStandingGirlZ);
    standingGirl_->setAnimation(kGirlTrack, kIdleAnimation, true);
    for (const char* slot : kStandingGirlHiddenSlots) HideSlot(standingGirl_, slot);
}

void Bath_view2::createPetals() {
    // Each petal bobs after a wait of its own, drawn once.
    auto bobbing = [] {
        // Drawn once per call, but the delay sits inside the repeated sequence, so it recurs
        // before every swing. Petals with different waits have cycles of different length and keep
        // drifting out of step.
        float wait = randomUpToOne() + kPetalBobWaitMin;
        return stage::RepeatForever::create(stage::Sequence::create(stage::DelayTime::create(wait),
                                                                    stage::RotateTo::create(kPetalTiltTime, kPetalTiltAngle),
                                                                    stage::RotateTo::create(kPetalBackTime, kPetalBackAngle)));
    };
    for (int i = 0; i < kPetalCount; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        petalsA_[at] = hiddenSprite(this, kPetalA, kPetalStart);
        petalsA_[at]->runAction(bobbing());
        petalsB_[at] = hiddenSprite(this, kPetalB, kPetalStart);
        petalsB_[at]->runAction(bobbing());
    }
}

void Bath_view2::createTubGirl() {
    stage::Vec2 place = fitted(kGirlPlace);
    // Added after fitted(), so the shift is in window units and is not scaled with the design
    // place.
    place.x += kTubGirlParkedShift;
    tubGirl_ = createSkeletonAnimation(this, kTubGirlJson, kTubGirlAtlas, 1.0f, place, 0);
    for (const char* slot : kTubGirlHiddenSlots) HideSlot(tubGirl_, slot);
    tubGirl_->setAnimation(kGirlTrack, kIdleAnimation, true);
}

void Bath_view2::createWatch() {
    stage::Vec2 aside{kWatchAside, 0.0f};
    // Stand and clock share one offset, which keeps them aligned while they wait aside.
    watchStand_ = createSprite(this, kWatchStandPicture, fitted(kWatchStandPlace) + aside);
    watch_ = createSprite(this, kWatchFirst, fitted(kWatchPlace) + aside);
}

// Lasts only until the next onTouchesEnded(), which sets the opacity back to 255.
void Bath_view2::HideUI() { pauseButton_->setOpacity(0); }

// skip() cancels the pending call by the name "Start_Vocal", so that string must stay equal to the
// schedule's key.
void Bath_view2::Start_Vocal() { playSFX(kOpeningVoice); }

BeatCast Bath_view2::openingCast() {
    return {.nodes = {standingGirl_, thinkBubble_.bubble},
            .calls = {[this] { think(0); }, [this] { think(1); }, [this] { think(2); }, [this] { leaveOpening(); }}};
}

// The index is not checked; openingCast() passes 0 to 2, so kThoughtTexts needs at least three
// entries.
void Bath_view2::think(int thought) { thinkBubble_.text->setString(kThoughtTexts[static_cast<std::size_t>(thought)]); }

// The opening is over, by its own end or by Skip: the bathroom is the player's.
void Bath_view2::leaveOpening() {
    thinkBubble_.bubble->setVisible(false);
    park(standingGirl_);
    cover_->setScale(0.0f);
    park(cover_);
    // More than hiding: a scale other than 1 is the sign everyTouchBegan() reads as "the opening
    // is over".
    skip_->setScale(0.0f);
}

// Touch began, part one: Skip, then the opening's gate and the end of the reminders.
void Bath_view2::everyTouchBegan() {
    trySkip();
    // Before the opening's end only Skip answers; its press has not moved the button yet.
    touchAccepted_ = skip_->getScaleX() != 1.0f || skip_->getScaleY() != 1.0f;
    if (touchAccepted_) endRemindersForGood();
}

// The pause button works after the opening, while no rub sound holds the background.
bool Bath_view2::pauseCheck() { return touchAccepted_ && background_->getNumberOfRunningActions() == 0; }

bool Bath_view2::trySkip() {
    // A running action means the button is already shrinking, so a second press cannot start
    // skip() again.
    if (!skip_->getBoundingBox().containsPoint(touchPoint_) || skip_->getNumberOfRunningActions() > 0) return false;
    skip();
    return true;
}

void Bath_view2::skip() {
    // Touches stay off through the three press steps and the kAfterSkip pause, until EnableTouch()
    // in the last callback.
    DisableTouch();
    TapSound();
    // Ends the opening's timeline, so its own call to leaveOpening() does not follow the one made
    // here.
    thinkBubble_.bubble->stopAllActions();
    stage::Audio::instance().stopEffect(lineVoiceId_);
    // The opening line may still be due.
    unschedule("Start_Vocal");
    auto afterSkip = [this] {
        leaveOpening();
        runAction(stage::Sequence::create(stage::DelayTime::create(kAfterSkip), stage::CallFunc::create([this] {
                                              playSFX(kFillTubVoice);
                                              EnableTouch();
                                          })));
    };
    skip_->runAction(stage::Sequence::create(
        stage::ScaleTo::create(kSkipPressStep, kSkipPressScale), stage::ScaleTo::create(kSkipPressStep, 1.0f),
        stage::ScaleTo::create(kSkipPressStep, 0.0f), stage::CallFunc::create(afterSkip)));
}

bool Bath_view2::onTouchesBegan(stage::Touch*, stage::Event*) {
    // Set by everyTouchBegan() for this same touch. The moved and ended handlers do not test it;
    // they go by lathering_ and the view flags.
    if (!touchAccepted_) return true;
    openFaucet();
    // The second view is tested first in all three handlers, so it wins if both flags are set.
    if (secondViewActive_)
        pickTools();
    else if (firstViewActive_)
        pickPanelItem();
    tryDrain();
    return true;
}

void Bath_view2::onTouchesMoved(stage::Touch*, stage::Event*) {
    if (lathering_) tryLather();
    if (secondViewActive_)
        moveTools();
    else if (firstViewActive_)
        movePanelItem();
}

void Bath_view2::onTouchesEnded(stage::Touch*, stage::Event*) {
    // Hidden while something is in the hand.
    pauseButton_->setOpacity(255);
    if (secondViewActive_)
        returnTools();
    else if (firstViewActive_)
        returnPanelItem();
}

void Bath_view2::openFaucet() {
    // Refuses a touch off the faucet, one during the pour, and one after the faucet has been used,
    // which its opacity records.
    if (!faucet_->getBoundingBox().containsPoint(touchPoint_) || tapWater_->getNumberOfRunningActions() > 0 ||
        faucet_->getOpacity() != kFree)
        return;
    TapSound();
    setindication(kNoHint);
    // The opacity doubles as the "already opened" mark: once it differs from kFree, the test above
    // turns further touches away.
    faucet_->setOpacity(kInHand);
    tapWater_->setVisible(true);
    TouchMethod(kFaucetTouchesOff);
    playToolSound(kWaterPourSound, false);
    // Runs on its own timer, independent of how long the filling animation takes.
    scheduleOnce([this](float) { firstViewCreate(); }, kPanelAfterFaucet, "firstViewCreate");
    fillTub();
}

void Bath_view2::fillTub() {
    // Two sequences run side by side on two sprites. The stream's last step reveals tubWater_,
    // whose own frames advance even while hidden, so a kTubWaterWait shorter than the stream would
    // let the first rising frames pass unseen.
    std::vector<stage::FiniteTimeAction*> stream;
    appendFrames(stream, kTapWaterFrames);
    stream.push_back(stage::CallFunc::create([this] { tubWater_->setVisible(true); }));
    tapWater_->runAction(stage::Sequence::create(stream));

    std::vector<stage::FiniteTimeAction*> rising = {stage::DelayTime::create(kTubWaterWait)};
    appendFrames(rising, kTubWaterFrames);
    rising.push_back(stage::CallFunc::create([this] {
        // The pour sound is cut when the tub is full, whatever its own length, through the id
        // playToolSound() kept.
        stage::Audio::instance().stopEffect(toolSoundId_);
        surface_->setVisible(true);
        tapWater_->setVisible(false);
        tapWater_->stopAllActions();
        toolBurst(kFilledParticlePlace, kFilledParticleDelay);
    }));
    tubWater_->runAction(stage::Sequence::create(rising));
}

void Bath_view2::playToolSound(const char* file, bool loop) {
    stage::Audio& audio = stage::Audio::instance();
    // One id is kept, so one tool sound plays at a time; the old one must be stopped before its id
    // is overwritten.
    audio.stopEffect(toolSoundId_);
    toolSoundId_ = audio.playEffect(file, loop);
}

void Bath_view2::setindication(int step) {
    for (stage::Sprite* hint : {handHint_, arrowHint_}) {
        // Stopped before parking, or a running drag would carry the hand back into view.
        hint->stopAllActions();
        park(hint);
    }
    // A step outside the table leaves both hints parked, so such a number simply clears the hint.
    if (step < 0 || step >= static_cast<int>(kHints.size())) return;
    const Hint& hint = kHints[static_cast<std::size_t>(step)];
    auto blink = [](stage::Sprite* sprite, const DesignPlace& place) {
        sprite->setPosition(fitted(place));
        // A stopped blink can leave any opacity behind; the first fade starts from there and
        // reaches 0, after which the rounds are regular. One round takes three times kBlinkTime.
        sprite->runAction(stage::RepeatForever::create(stage::Sequence::create(
            stage::FadeTo::create(kBlinkTime, 0), stage::DelayTime::create(kBlinkTime),
            stage::FadeTo::create(kBlinkTime, 255))));
    };
    switch (hint.form) {
    case HintForm::None:
        return;
    case HintForm::HandBlink:
        blink(handHint_, hint.from);
        return;
    case HintForm::ArrowBlink:
        blink(arrowHint_, hint.from);
        return;
    case HintForm::HandDrag:
        // The instant fade to 0 closes each round, so from the second round on the jump back to
        // the start is invisible and the hand fades in there before it moves.
        handHint_->runAction(stage::RepeatForever::create(stage::Sequence::create(
            stage::Place::create(fitted(hint.from)), stage::FadeTo::create(kDragShowTime, 255),
            stage::MoveTo::create(kDragTime, fitted(hint.to)), stage::FadeTo::create(0.0f, 0))));
        return;
    }
}

}  // namespace game
