// The play of the paper-plane game: a touch that begins on a student or the teacher throws the plane
// there, unless she faces the class and catches it; the landing is judged against the marked
// student. A drag that begins on the hand only turns it.
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/Helpers.h"
#include "game/levels/classroom/PlaneChances.h"
#include "game/levels/classroom/PlaneCounters.h"
#include "game/levels/classroom/PlaneThrowScript.h"
#include "game/levels/classroom/plane_throw.h"

namespace game {

using namespace plane;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

void plane_throw::gameTouch() {
    endRemindersForGood();

    if (hand_->getBoundingBox().containsPoint(touchPoint_) && hand_->getTag() == kHandIdleTag)
        hand_->setTag(kHandAimingTag);
    startClock();

    for (int i = 0; i < kTargetCount; ++i) {
        if (!hitBoxes_[i]->getBoundingBox().containsPoint(touchPoint_) || plane_->getNumberOfRunningActions() > 0)
            continue;
        TapSound();
        playSFX(kThrowSound);
        if (frontTeacher_->isVisible()) {
            catchThrow();
            return;
        }
        // The plane now flies, so no other box starts a second throw.
        throwAt(i);
    }
}

void plane_throw::catchThrow() {
    --life_counter;
    lifeBoard_.show(life_counter);
    levelBoard_.show(level_counter);
    // Until the next game touch.
    stopClock();
    openResult();
    frontTeacher_->setAnimation(kTrack, kTeacherAngry, false);
    frontTeacher_->addAnimation(kTrack, kTeacherTalks, true, 0.0f);
    sayLine(kCaughtVoice);
}

void plane_throw::throwAt(int target) {
    float tilt = touchPoint_.x < kWindowMiddle ? -kTilt : kTilt;
    plane_->setRotation(tilt);
    hand_->setRotation(tilt);
    plane_->setVisible(true);
    hand_->setTexture(kHandThrowing);
    TouchMethod(kThrowTouchPause);

    stage::Vec2 at = hitBoxes_[target]->getPosition();
    plane_->runAction(stage::Sequence::create(
        stage::Spawn::create(stage::ScaleTo::create(kFlightHalf, kFlightScale),
                             stage::MoveTo::create(kFlightHalf, {at.x, at.y - kFlightDrop})),
        stage::CallFunc::create([this, target] { playHitSound(target); }),
        stage::Spawn::create(stage::ScaleTo::create(kFlightHalf, kFallScale), stage::FadeTo::create(kFlightHalf, 0),
                             stage::RotateTo::create(kFlightHalf, kFallTurn),
                             stage::MoveTo::create(kFlightHalf, {at.x, at.y - kFallDrop})),
        stage::CallFunc::create([this, target] { land(target); })));
}

void plane_throw::playHitSound(int target) {
    bool girl = target == kTeacherTarget || kStudents[target].girl;
    playSFX(girl ? kGirlHitSound : kBoyHitSound);
}

void plane_throw::land(int target) {
    plane_->setVisible(false);
    hand_->setTexture(kHandIdle);
    plane_->setPosition(fitted(kPlaneRestPlace));
    plane_->setScale(1.0f);
    plane_->setOpacity(255);
    plane_->setRotation(0.0f);
    hand_->setRotation(0.0f);

    hideArrowAfterLanding(target);
    judge(target);
}

void plane_throw::hideArrowAfterLanding(int target) {
    arrow_->setOpacity(0);
    hitLabel_->setOpacity(0);
    if (target == kTeacherTarget) {
        // Hit while writing, she turns to the class for a while: every throw meanwhile is caught.
        faceClass();
        arrow_->stopAllActions();
        runAction(stage::Sequence::create(stage::DelayTime::create(kHitTeacherFacing), stage::CallFunc::create([this] {
                                              turnToBoard();
                                              showArrow();
                                              hitinghint();
                                          })));
        return;
    }
    // The arrow goes on jumping unseen for a while.
    arrow_->runAction(stage::Sequence::create(stage::DelayTime::create(kArrowHiddenAfterLanding),
                                              stage::FadeTo::create(0.0f, 255),
                                              stage::CallFunc::create([this] { hitLabel_->setOpacity(255); })));
}

void plane_throw::judge(int target) {
    // Against the student marked now: the mark may have moved during the flight.
    if (targetIndex_ < kStudentCount && targetIndex_ == target) {
        stage::SkeletonNode* student = students_[target];
        student->setAnimation(kTrack, kStudentTurns, false);
        student->addAnimation(kTrack, kStudentTurnsBack, false, 0.0f);
        ++score_counter;
        scoreBoard_.show(score_counter);
        if (score_counter == kLevelUpScore) levelUp();
        return;
    }
    // The teacher has no place for a question mark.
    if (target < kStudentCount) {
        questionMark_->setPosition(fitted(kQuestionPoints[target]));
        questionMark_->setAnimation(kTrack, kQuestionAnimation, false);
    }
    --score_counter;
    playSFX(kWrongHitVoice);
    scoreBoard_.show(score_counter);
}

void plane_throw::levelUp() {
    // Made before the level changes, the popup shows the level just completed; so does the label.
    openResult();
    levelBoard_.show(level_counter);
    ++level_counter;
    const char* line = kLevelUpVoices[static_cast<std::size_t>(plane::chances().levelUpLine())];
    if (*line) sayLine(line);
}

void plane_throw::onTouchesMoved(stage::Touch* touch, stage::Event*) {
    if (hand_->getTag() != kHandAimingTag) return;
    // The finger in the window, the hand in the layer, as the hand has always been aimed.
    stage::Vec2 finger = touch->getLocation();
    stage::Vec2 hand = hand_->getPosition();
    float degrees = std::atan2(hand.x - finger.x, hand.y - finger.y) * kDegreesPerRadian;
    hand_->setRotation(degrees + 180.0f);
}

void plane_throw::onTouchesEnded(stage::Touch*, stage::Event*) {
    if (hand_->getTag() == kHandAimingTag) hand_->setTag(kHandIdleTag);
}

}  // namespace game
