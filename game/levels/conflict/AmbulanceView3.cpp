/*
 * Lays out the arrival and then waits for one tap on the stretcher. The tap starts three strands
 * side by side: the side girl's walk, the stretcher's roll, and a timed story that works on the
 * nodes and functions handed over by storyCast, among them the changes to the inside view and to
 * the hospital. Apart from that, each call of RandomAnimation keeps the nurse and the boy supplied
 * with idle clips and matches the nurse's voice to the clip she is playing, using an action on the
 * background as its timer.
 */
#include "game/levels/conflict/AmbulanceView3.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/HandBlink.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/RandomPick.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/levels/conflict/AmbulanceInnerView.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/HospitalView.h"
#include "game/levels/conflict/StretcherScript.h"

namespace game {

using namespace stretcher;

// Id of the last voice started for a nurse clip, 0 before the first.
unsigned int TagAnimation = 0;
// The nurse clip whose voice was started last. Like the id, it outlives the scene.
std::string PreviousExpression;

namespace {

stage::Vec2 raised(const DesignPlace& place) { return fitted(place) + stage::Vec2(0.0f, kRaise); }

// Keeps one clip waiting behind the current one. With nothing playing or nothing queued it adds a
// random clip; the next call finds that clip waiting and adds none, so frequent calls do not pile
// up a queue.
void queueIdleWhenDry(stage::SkeletonNode* skeleton, NameList names) {
    stage::TrackEntry* current = skeleton->getCurrent(kTrack);
    if (!current || !current->getNext()) skeleton->addAnimation(kTrack, randomPick(names), false);
}

}  // namespace

stage::Scene* AmbulanceView3::createScene() { return createSceneOf<AmbulanceView3>(); }

void AmbulanceView3::createContent() {
    // Goes in first, still without a picture, so that later children at the same z are drawn over
    // it.
    storyBackground_ = stage::Sprite::create();
    storyBackground_->setPosition(windowCentre());
    addChild(storyBackground_, 0);
    standingGirl_ = addStandingGirl(this, kStandingGirlPlace, kStandingGirlScale, "FV_Idle", kGirlShadowPlace);
    addNurse();
    playSFX(kArrivalVoice);
    storyBackground_->setTexture(kStoryBackground);
    addAmbulance();
    addSideGirl();
    addStretcher();
    addHandHint();
    stretchForTallScreen(storyBackground_);
}

void AmbulanceView3::addNurse() {
    nurse_ = createSkeletonAnimation(this, kNurseJson, kNurseAtlas, 1.0f, fitted(kNursePlace), kNurseZ);
    nurse_->setAnimation(kTrack, "Idle", false);
    addShadow(nurse_, kNurseShadow, kNurseShadowPlace, kNurseShadowScale);
}

void AmbulanceView3::addAmbulance() {
    ambulanceBody_ = addPicture(this, kAmbulanceBody, raised(kAmbulanceBodyPlace), kAmbulanceBodyZ);
    ambulanceBody_->setScale(kAmbulanceBodyScale);
    // The wheel is a child of the body, so when the body drives off the wheel goes along and only
    // has to turn.
    ambulanceWheel_ = addPicture(ambulanceBody_, kAmbulanceWheel, fitted(kAmbulanceWheelPlace));
    ambulanceWheel_->setScale(kAmbulanceWheelScale);
    ambulanceZoomBack_ = addPicture(this, kZoomBack, raised(kZoomBackPlace));
}

void AmbulanceView3::addSideGirl() {
    sideGirl_ = createSkeletonAnimation(this, kSideGirlJson, kSideGirlAtlas, 1.0f, fitted(kSideGirlPlace), kSideGirlZ);
    // She waits hidden with her walk loop already running, until startLoading shows her in place
    // of the standing girl.
    sideGirl_->setVisible(false);
    sideGirl_->setScaleX(-1.0f);
    sideGirl_->setAnimation(kTrack, kSideGirlWalk, true);
    addShadow(sideGirl_, kGirlShadow, kGirlShadowPlace, kGirlShadowScale);
    ambulanceZoomFront_ = addPicture(this, kZoomFront, raised(kZoomFrontPlace), kZoomFrontZ);
}

void AmbulanceView3::addStretcher() {
    stretcher_ = addPicture(this, kStretcher, fitted(kStretcherPlace), kStretcherZ);
    stretcher_->setScale(kStretcherScale);
    // The boy and the stretcher's top share one z, so the order of adding decides what covers
    // what: the top has to come after him. As children of the stretcher, both roll along with it.
    sleepingBoy_ = createSkeletonAnimation(stretcher_, kSleepingBoyJson, kSleepingBoyAtlas, 1.0f,
                                           fitted(kSleepingBoyPlace), kStretcherZ);
    stretcherTop_ = addPicture(stretcher_, kStretcherTop, fitted(kStretcherTopPlace), kStretcherZ);
}

void AmbulanceView3::addHandHint() {
    handHint_ = createSprite(this, kHandHint, fitted(kHandHintPlace), kHandHintZ);
    handHint_->setOpacity(0);
    handHint_->runAction(handBlinkForever());
}

bool AmbulanceView3::onTouchesBegan(stage::Touch*, stage::Event*) {
    // Only the first tap on the stretcher counts, wherever the stretcher has gone since.
    if (!loading_ && boxContains(stretcher_, touchPoint_)) startLoading();
    return true;
}

void AmbulanceView3::startLoading() {
    // Set before any action starts and not cleared again here, so the story cannot be started
    // twice.
    loading_ = true;
    // The blink repeats without end, so it has to be stopped before the hint is put away.
    handHint_->stopAllActions();
    park(handHint_);

    sideGirl_->runAction(stage::Sequence::create(
        stage::DelayTime::create(kSideGirlWait), stage::CallFunc::create([this] {
            // Both changes are made in one callback, so no frame shows two girls or none.
            sideGirl_->setVisible(true);
            standingGirl_->setVisible(false);
        }),
        stage::MoveTo::create(kSideGirlWalkTime, kSideGirlWalkTo),
        stage::CallFunc::create([this] { sideGirl_->setAnimation(kTrack, kSideGirlStands, true); })));

    std::vector<std::string> frames(kRollFrames.begin(), kRollFrames.end());
    stretcher_->runAction(stage::Spawn::create(
        stage::Animate::create(stage::FrameAnimation::create(frames, kRollFrameTime)),
        stage::MoveTo::create(kRollTime, fitted(kRollTo))));
    // This runs beside the roll on the same node, so the story's times count from the tap and not
    // from the end of the roll. Stopping all the stretcher's actions would end the story too.
    stretcher_->runAction(beatSequence(kLoadingStory, storyCast()));
}

// The entries carry no names, only positions, so their order has to agree with kLoadingStory. The
// inside view is pushed, which keeps this scene on the stack beneath it, while the hospital
// replaces this scene for good.
BeatCast AmbulanceView3::storyCast() {
    return {
        .nodes = {ambulanceZoomBack_, ambulanceZoomFront_, stretcher_, nurse_, sideGirl_},
        .calls =
            {
                [this] { nurse_->setScaleX(-1.0f); },
                [this] {
                    nurse_->runAction(stage::Sequence::create(stage::MoveBy::create(kNurseWalkTime, kNurseWalksBy),
                                                              stage::Hide::create()));
                },
                [] { stage::Director::getInstance()->pushScene(AmbulanceInnerView::createScene()); },
                [this] {
                    // This is a distance and not a place, so it is only multiplied by the
                    // horizontal fit factor.
                    ambulanceBody_->runAction(stage::MoveBy::create(kDriveOffTime, {kDriveOffBy * currentFit().kx, 0.0f}));
                    ambulanceWheel_->runAction(
                        stage::RepeatForever::create(stage::RotateBy::create(kWheelTurnTime, 360.0f)));
                },
                [] { stage::Director::getInstance()->replaceScene(HospitalView::createScene()); },
            },
    };
}

// A delay running on the background means that a voice is still in its time. A new clip name
// cancels both delay and voice; the same name again waits for the delay to end and then speaks
// once more. The background must therefore carry no other action: it would hold voices back, and a
// change of clip would stop it.
void AmbulanceView3::RandomAnimation() {
    if (nurse_) queueIdleWhenDry(nurse_, kNurseIdleNames);
    if (sleepingBoy_) queueIdleWhenDry(sleepingBoy_, kBoyIdleNames);
    stage::TrackEntry* current = nurse_ ? nurse_->getCurrent(kTrack) : nullptr;
    if (!current) return;
    const std::string& name = current->getAnimationName();
    stage::Audio& audio = stage::Audio::instance();
    // The background times the voice.
    if (name != PreviousExpression) {
        storyBackground_->stopAllActions();
        audio.stopEffect(TagAnimation);
    }
    if (storyBackground_->getNumberOfRunningActions() > 0) return;
    std::string file = stage::formatString(kNurseVoiceFormat, kNurseVoicePrefix, name.c_str());
    // A clip without a voice file leaves PreviousExpression alone. If a voiced clip is followed by
    // a silent one and then returns, its name still matches, but the delay is gone, so it speaks
    // again.
    if (!stage::Files::instance().exists(file)) return;
    PreviousExpression = name;
    storyBackground_->runAction(stage::DelayTime::create(nurse_->findAnimation(name)));
    // A voice longer than its clip may still be sounding when the same clip repeats, so it is cut
    // before the new one starts.
    audio.stopEffect(TagAnimation);
    TagAnimation = audio.playEffect(file);
}

void AmbulanceView3::Tap_Sound() { TapButtonSound(); }

}  // namespace game
