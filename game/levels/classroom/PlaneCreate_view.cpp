/*
 * Runs the folding as a small state machine over the kFoldSteps table. A touch on the live
 * checkpoint sets foldStep_ and swipeStart_, and the release compares touchPoint_ with that start.
 * If the direction fits, fold() applies the step's row and makes the next checkpoint live, which
 * is what lets the following step be reached. After row 10 the last swipe goes to finish()
 * instead, which ends the folding and removes the desk.
 */
#include "game/levels/classroom/PlaneCreate_view.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/kit/Helpers.h"
#include "game/kit/ScreenParts.h"
#include "game/levels/classroom/PlaneNodes.h"
#include "game/levels/classroom/PlaneThrowScript.h"

namespace game {

using namespace plane;

stage::Scene* PlaneCreate_view::createScene() { return createSceneOf<PlaneCreate_view>(); }

std::string PlaneCreate_view::backgroundMusic() const { return kMusic; }

NameList PlaneCreate_view::reminderLines() const { return kReminderVoices; }

void PlaneCreate_view::createContent() {
    background_ = addPicture(this, kDeskBackground, windowCentre());

    paper_ = createSprite(this, stage::formatString(kPaperFormat, foldStep(1).paper), fitted(kPaperPlace));
    for (std::size_t i = 0; i < kFoldLines.size(); ++i) {
        foldLines_[i] = createSprite(this, kFoldLines[i].picture, fitted(kFoldLines[i].place));
        foldLines_[i]->setVisible(kFoldLines[i].number == foldStep(1).showLine);
    }
    // Only the live checkpoint has a size, so only it can be touched.
    for (int k = 0; k < kCheckpointCount; ++k) {
        checkpoints_[k] = createSprite(this, kCheckpointFile, fitted(kCheckpointPoints[k]));
        checkpoints_[k]->setVisible(false);
        checkpoints_[k]->setScale(k == 0 ? kLiveCheckpointScale : 0.0f);
    }
    // Unseen until the opening lines ask for the fold.
    indicator_ = createSprite(this, kIndicatorFile, fitted(kCheckpointPoints[0]));
    indicator_->setScale(0.0f);

    foldStep_ = 1;
    if (isIphone5) background_->setScaleY(kTallDeskScaleY);
}

void PlaneCreate_view::Start_Vocal() {
    runAction(stage::Sequence::create(stage::DelayTime::create(0.0f),
                                      stage::CallFunc::create([this] { sayLine(kMakePlaneVoice); }),
                                      stage::DelayTime::create(kFoldVoiceAfter), stage::CallFunc::create([this] {
                                          sayLine(kFoldVoice);
                                          indicator_->setScale(1.0f);
                                          background_->stopAllActions();
                                      })));
}

void PlaneCreate_view::everyTouchBegan() { endRemindersForGood(); }

bool PlaneCreate_view::onTouchesBegan(stage::Touch*, stage::Event*) {
    for (int k = 0; k < kCheckpointCount; ++k) {
        if (!checkpoints_[k]->getBoundingBox().containsPoint(touchPoint_)) continue;
        TapSound();
        // Checkpoint 0 begins step 2 and checkpoint 9 begins step 11, the last. A touch that hits
        // no checkpoint leaves both the step and the start point as they were.
        foldStep_ = k + 2;
        swipeStart_ = checkpoints_[k]->getPosition();
        break;
    }
    return true;
}

void PlaneCreate_view::onTouchesEnded(stage::Touch*, stage::Event*) {
    // Releases are not judged under the pause popup.
    if (getChildByTag(kModalTag)) return;
    if (foldStep_ == kLastStep) {
        if (line(kLastLine)->isVisible() && swipeHolds(kLastSwipe)) finish();
        return;
    }
    // The range check keeps foldStep() inside its ten rows, as it indexes with s - 1.
    if (foldStep_ >= 1 && foldStep_ < kLastStep && swipeHolds(foldStep(foldStep_).swipe)) fold(foldStep_);
}

// There is no least distance, but a release at the very same point fails. From (300, 500) to (300,
// 510) holds for After, through the larger y, but not for Right or Left.
bool PlaneCreate_view::swipeHolds(Swipe swipe) const {
    switch (swipe) {
    case Swipe::Right:
        return touchPoint_.x > swipeStart_.x;
    case Swipe::Left:
        return touchPoint_.x < swipeStart_.x;
    case Swipe::After:
        return touchPoint_.x > swipeStart_.x || (touchPoint_.x == swipeStart_.x && touchPoint_.y > swipeStart_.y);
    }
    return false;
}

void PlaneCreate_view::fold(int step) {
    const FoldStep& row = foldStep(step);
    stage::Log::debug("plane", "ViewStep : %d", step);
    if (row.showLine != kNoLine) line(row.showLine)->setVisible(true);
    paper_->setTexture(stage::formatString(kPaperFormat, row.paper));
    indicator_->setPosition(fitted(kCheckpointPoints[row.indicatorPoint - 1]));
    indicator_->setFlippedX(row.indicatorFlipped);
    checkpoints_[step - 1]->setScale(kLiveCheckpointScale);
    // Step 1 is the start again: there is no checkpoint before the first.
    if (step >= 2) checkpoints_[step - 2]->setScale(0.0f);
    if (row.hideLine != kNoLine) line(row.hideLine)->setVisible(false);
    if (row.followVoice) sayLine(kFollowVoice);
}

void PlaneCreate_view::finish() {
    line(kLastLine)->setVisible(false);
    paper_->setTexture(stage::formatString(kPaperFormat, kReadyPaper));
    indicator_->setVisible(false);
    sayLine(kReadyVoice);
    addCompletionParticles(kBurstZ);
    burstCompletion(kBurstDelay);
    // The delay outlasts kBurstDelay, 5 s against 0.5 s, so the burst is due while the desk still
    // stands.
    runAction(stage::Sequence::create(stage::DelayTime::create(kDeskLingers), stage::RemoveSelf::create()));
}

stage::Sprite* PlaneCreate_view::line(int number) const {
    for (std::size_t i = 0; i < kFoldLines.size(); ++i)
        if (kFoldLines[i].number == number) return foldLines_[i];
    return nullptr;
}

}  // namespace game
