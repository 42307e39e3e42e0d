/*
 * Plays the hospital arrival as chains of timed actions on the scene's nodes. createContent()
 * builds the figures and the ambulance first, because the wheels, the drive and the callbacks work
 * through the stored pointers. A tap in the door's area calls unloading(), whose sequence on the
 * ambulance body opens the door, closes it, drives off and replaces the scene. doorOpens() starts
 * a second chain on the walking girl, which ends in the stretcher. The two chains never signal
 * each other and fit together by their delays alone, so a changed time in one has to be checked
 * against the other.
 */
#include "game/levels/conflict/HospitalView.h"

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/HandBlink.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/Parking.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/levels/conflict/AmbulanceEngine.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/HospitalArrivalScript.h"
#include "game/levels/conflict/HospitalCommon.h"
#include "game/levels/conflict/Hospital_view.h"

namespace game {

using namespace arrival;
using hospital::kCharacterTrack;

namespace {

stage::Audio& audio() { return stage::Audio::instance(); }

// A plain sprite, at its own size and the scale given.
stage::Sprite* addPlainSprite(stage::Node* parent, const char* file, const DesignPlace& place, float scale, int z) {
    stage::Sprite* sprite = addPicture(parent, file, fitted(place), z);
    sprite->setScale(scale);
    return sprite;
}

stage::SkeletonNode* addSkeleton(stage::Node* parent, const char* json, const char* atlas, const DesignPlace& place,
                                 float scale, int z) {
    return createSkeletonAnimation(parent, json, atlas, scale, fitted(place), z);
}

}  // namespace

stage::Scene* HospitalView::createScene() { return createSceneOf<HospitalView>(); }

void HospitalView::createContent() {
    hospitalBg_ = addPicture(this, kBackground, windowCentre());

    createCharacters();
    createAmbulance();
    createStretcher();

    // The sound loops, so its id is kept in TagSFX for arrive() to stop it once the ambulance
    // stands.
    TagSFX = audio().playEffect(kAmbulanceEngineSound, true);
    turnWheels();
    arrive();

    hintHand_ = createSprite(this, kHintHand, fitted(kHintHandPlace), kTopZ);
    hintHand_->setOpacity(0);
    hintHand_->runAction(handBlinkForever());

    // The layer itself is squashed by the shared tall-screen rule.
    stretchForTallScreen(hospitalBg_);
}

// In the table's order, which is the drawing order among equal z: Lisa standing, the ambulance, the
// open door, the nurse, Lisa walking, the door's front leaf, the stretcher.
void HospitalView::createCharacters() {
    standingGirl_ = addStandingGirl(this, kStandingGirlPlace, kStandingGirlScale, kStandingGirlIdle, kGirlShadowPlace);
    standingGirl_->setVisible(false);
}

// The z values layer the unloading: the open door lies at 0, the nurse, walking Lisa and the
// stretcher at 4, the ambulance body over them at 5, and the door's front leaf over them all at
// 10.
void HospitalView::createAmbulance() {
    ambulanceBody_ = addPlainSprite(this, kAmbulanceBody, kAmbulanceStart, kAmbulanceScale, kAmbulanceZ);
    // The wheels are children of the body, so they travel with it and need only their own
    // rotation. Their scale multiplies with the body's: 2.5 * 0.75 = 1.875.
    rearWheel_ = addPlainSprite(ambulanceBody_, kWheel, kRearWheelPlace, kWheelScale, 0);
    frontWheel_ = addPlainSprite(ambulanceBody_, kWheel, kFrontWheelPlace, kWheelScale, 0);

    ambulanceZoomBack_ = addPlainSprite(this, kDoorBack, kDoorBackPlace, 1.0f, 0);
    ambulanceZoomBack_->setVisible(false);
    ambulanceZoomBack_->setOpacity(kDoorWaiting);

    nurse_ = addSkeleton(this, kNurseJson, kNurseAtlas, kNurseStart, 1.0f, kCharacterZ);
    nurse_->setAnimation(kCharacterTrack, kNurseIdle, false);
    addShadow(nurse_, kNurseShadow, kNurseShadowPlace, kNurseShadowScale);

    sideGirl_ = addSkeleton(this, kSideGirlJson, kSideGirlAtlas, kSideGirlStart, 1.0f, kCharacterZ);
    sideGirl_->setVisible(false);
    // The walk already loops while she is hidden, so she is in mid-stride when doorOpens() shows
    // her.
    sideGirl_->setAnimation(kCharacterTrack, kSideGirlWalk, true);
    addShadow(sideGirl_, kGirlShadow, kGirlShadowPlace, kGirlShadowScale);

    ambulanceZoomFront_ = addPlainSprite(this, kDoorFront, kDoorFrontPlace, 1.0f, kDoorFrontZ);
    ambulanceZoomFront_->setVisible(false);
}

// The boy and the sheet hang on the stretcher: hiding, showing or rolling it takes them along.
// Both have the same z, so the sheet, added last, is drawn over the boy.
void HospitalView::createStretcher() {
    stretcher_ = addPlainSprite(this, kStretcherFirst, kStretcherStart, kStretcherScale, kCharacterZ);
    stretcher_->setVisible(false);
    // No animation: he lies in his rest pose.
    sleepingBoy_ = addSkeleton(stretcher_, kSleepingBoyJson, kSleepingBoyAtlas, kSleepingBoyPlace, 1.0f, kCharacterZ);
    stretcherTop_ = addPlainSprite(stretcher_, kStretcherTop, kStretcherTopPlace, 1.0f, kCharacterZ);
}

void HospitalView::turnWheels() {
    // Each wheel gets its own action, since one action instance drives one node. Three turns of 1
    // s last 3 s, as long as the 1 s wait and the 2 s drive of the arrival together.
    for (stage::Sprite* wheel : {rearWheel_, frontWheel_})
        wheel->runAction(stage::Repeat::create(stage::RotateBy::create(kWheelTurn, 360.0f), kWheelTurns));
}

void HospitalView::arrive() {
    ambulanceBody_->runAction(stage::Sequence::create(
        stage::DelayTime::create(kArrivalWait), stage::MoveTo::create(kArrivalDrive, fitted(kAmbulanceStop)),
        stage::CallFunc::create([this] {
            audio().stopEffect(TagSFX);
            nurse_->runAction(stage::MoveTo::create(kNurseSlide, fitted(kNurseStop)));
        })));
}

// The door's area is tested whether or not the door picture shows, from the first frame on.
bool HospitalView::onTouchesBegan(stage::Touch*, stage::Event*) {
    if (boxContains(ambulanceZoomBack_, touchPoint_) && ambulanceZoomBack_->getOpacity() == kDoorWaiting) unloading();
    return true;
}

void HospitalView::unloading() {
    // The opacity drops from 255 to 254 before anything else, so a second tap fails the test in
    // onTouchesBegan() and the sequence below cannot be started twice. Counted from the tap, the
    // door opens at 1.5 s and closes at 9.5 s, the ambulance leaves at 10.5 s and the scene
    // changes at 12.5 s.
    ambulanceZoomBack_->setOpacity(kDoorTaken);
    hintHand_->stopAllActions();
    park(hintHand_);
    // Beside the arrival when the door is tapped early: both run on the ambulance.
    ambulanceBody_->runAction(stage::Sequence::create(
        stage::DelayTime::create(kDoorOpensAfter), stage::CallFunc::create([this] { doorOpens(); }),
        stage::DelayTime::create(kDoorOpenFor), stage::CallFunc::create([this] { doorCloses(); }),
        stage::DelayTime::create(kDriveOffAfter), stage::CallFunc::create([this] { driveOff(); }),
        stage::DelayTime::create(kNextSceneAfter), stage::CallFunc::create([this] { nextScene(); })));
}

void HospitalView::doorOpens() {
    playSFX(kDoorSound);
    ambulanceZoomBack_->setVisible(true);
    ambulanceZoomFront_->setVisible(true);
    // This chain starts while its node is hidden and goes on after the node is hidden again, so it
    // must not be stopped when standing Lisa takes over. Lisa appears 1 s after the door opens,
    // stands at 3.2 s, and the stretcher comes at 4.2 s.
    sideGirl_->runAction(stage::Sequence::create(
        stage::DelayTime::create(kSideGirlAppears), stage::Show::create(),
        stage::MoveTo::create(kSideGirlWalkTime, fitted(kSideGirlStop)), stage::CallFunc::create([this] {
            sideGirl_->setVisible(false);
            standingGirl_->setVisible(true);
        }),
        stage::DelayTime::create(kStretcherAfterWalk), stage::CallFunc::create([this] { stretcherOut(); })));
}

void HospitalView::stretcherOut() {
    stretcher_->setVisible(true);
    playSFX(kStretcherSound);
    std::vector<std::string> frames(kStretcherFrames.begin(), kStretcherFrames.end());
    auto* stretcherFrames = stage::FrameAnimation::create(frames, kStretcherFrameTime);
    // The three parts start together and the longest sets the length: the frames take 9 * 0.3 =
    // 2.7 s and the roll 3 s. The stretcher therefore rests about 8.7 s after the tap, before the
    // door closes at 9.5 s.
    stretcher_->runAction(stage::Spawn::create(stage::DelayTime::create(kStretcherHold),
                                               stage::Animate::create(stretcherFrames),
                                               stage::MoveTo::create(kStretcherRoll, fitted(kStretcherStop))));
}

void HospitalView::doorCloses() {
    ambulanceZoomBack_->setVisible(false);
    ambulanceZoomFront_->setVisible(false);
}

void HospitalView::driveOff() {
    turnWheels();
    // A relative move, from wherever the body stands. The arrival is over 3 s after creation and
    // this starts 10.5 s after the tap, so the two moves do not overlap even after the earliest
    // tap.
    ambulanceBody_->runAction(stage::MoveBy::create(kDriveOffTime, {kDriveOffDistance, 0.0f}));
}

void HospitalView::nextScene() {
    stage::Director::getInstance()->replaceScene(
        TransitionRoundFade::create(kTransitionTime, Hospital_view::createScene()));
}

void HospitalView::Tap_Sound() { TapButtonSound(); }

void HospitalView::Start_Vocal() { runAction(beatSequence(kArrivalLines, {})); }

}  // namespace game
