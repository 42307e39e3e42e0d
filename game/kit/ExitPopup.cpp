/*
 * Shows one of two popups, chosen by IsWellDonePopup when it is built: a well-done screen offering
 * replay or level select, or a question whether to leave the level. Both use the same two button
 * members with different pictures and steps. A touch goes through press, which locks input, plays
 * the bounce and then calls the step. The steps replace the scene, or for a No wake the parent and
 * remove the popup.
 */
#include "game/kit/ExitPopup.h"

#include <iterator>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/core/LevelRegistry.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/core/demoClass.h"
#include "game/kit/ExitPopupNavigation.h"
#include "game/kit/Listeners.h"
#include "game/kit/RandomPick.h"
#include "game/kit/ScreenParts.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TransitionRoundFade.h"

namespace game {

namespace {

// The buttons stand this much above their points.
constexpr float kButtonRise = 125.0f;

// What the character plays when its track 0 is empty: a random pair.
constexpr const char* kIdlePairs[][2] = {{"Random", "Idle"}, {"Idle", "Idle"}, {"Idle_EB", "Idle"}};

}  // namespace

bool ExitPopup::init() {
    if (!Layer::init()) return false;
    // The scene's voice lines end here; its music goes on.
    stage::Audio::instance().stopAllEffects();
    scheduleOnce([this](float) { Start_Vocal(); }, 1.0f, "Start_Vocal");
    // Must follow stopAllEffects, because it starts the popup's own voice line, which that call
    // would otherwise cut off.
    createExitPopup();
    // Given no interval, so it runs every frame. In the question form it finds no idle loop and
    // does nothing.
    schedule([this](float) { Animation_Idle(); }, "Animation_Idle");
    keyboardListener_ = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 2.0f, "EnabledKeyBack");
    touchListener_ = addTouchHandlers(this, true);
    // Counts openings of this popup in either form, so a question answered with No adds one too.
    ++HowManyLevelPlayed;
    return true;
}

void ExitPopup::createExitPopup() {
    ScreenFit fit = currentFit();
    // A copy, so the buttons keep the meaning their pictures show even if the global changes while
    // the popup is open.
    wellDone_ = IsWellDonePopup;

    content_ = stage::Layer::create();
    addChild(content_, 1000);
    background_ = addPicture(content_, "EP_Transparent_Bg.png", windowCentre(), 0);
    // Stretched separately in x and y to follow the window, while the buttons below take the mean
    // factor and so keep their shape.
    background_->setScale(fit.kx, fit.ky);

    if (wellDone_)
        createWellDone();
    else
        createQuestion();

    // Point 1 is on the left, point 2 on the right. The rise is added after fitting: with ky 1 the
    // buttons stand at y 230 + 125 = 355.
    buttonPoint1_ = {225.0f * fit.kx, 230.0f * fit.ky};
    buttonPoint2_ = {525.0f * fit.kx, 230.0f * fit.ky};
    // The member names fit the well-done form. In the question form levelButton_ is No and
    // replayButton_ is Yes, so onTouchesBegan has to choose the step by form.
    levelButton_ = addPicture(content_, wellDone_ ? "EP_Level.png" : "EP_NO.png",
                              buttonPoint2_ + stage::Vec2{0.0f, kButtonRise}, 0);
    replayButton_ = addPicture(content_, wellDone_ ? "EP_Replay.png" : "EP_YES.png",
                               buttonPoint1_ + stage::Vec2{0.0f, kButtonRise}, 0);
    levelButton_->setScale(fit.avg);
    replayButton_->setScale(fit.avg);
}

void ExitPopup::createWellDone() {
    ScreenFit fit = currentFit();
    centrePoint_ = {354.0f * fit.kx, 720.0f * fit.ky};
    character_ = createSkeletonAnimation(content_, "welldone.json", "welldone.atlas", 1.0f,
                                        {354.0f * fit.kx, 267.0f * fit.ky}, 2);
    // Gives the character something to play from the start, before the loop below has its first
    // turn.
    character_->setAnimation(0, "Idle", false);
    // The function is called for each refill, so a new pair is drawn every time. Both names of the
    // pair are handed over together, in order.
    characterIdle_.emplace(character_, 0, IdleLoop::Refill::WhenEmpty, []() -> std::vector<const char*> {
        const auto& pair = randomPick(kIdlePairs);
        return {pair[0], pair[1]};
    });
    rays_ = addPicture(content_, "MS_Rays.png", centrePoint_, 0);
    // A full turn in 5 s ends at the angle it began with, so the repeat shows no jump.
    rays_->runAction(stage::RepeatForever::create(stage::RotateBy::create(5.0f, 360.0f)));
    playSFX("welldone.mp3");
}

void ExitPopup::createQuestion() {
    ScreenFit fit = currentFit();
    centrePoint_ = {384.0f * fit.kx, 798.0f * fit.ky};
    textPanel_ = addPicture(content_, "EP_TextBack.png", {384.0f * fit.kx, 598.0f * fit.ky}, 0);
    stage::Size panelSize = textPanel_->getContentSize();
    question_ =
        stage::Label::createWithTTF("Are you sure you want to go to level screen?", "bubble_sharp.ttf", 40.0f,
                                    {600.0f, 200.0f}, stage::TextHAlignment::CENTER, stage::TextVAlignment::CENTER);
    // Text too large for the 600 by 200 box is made smaller instead of being cut off.
    question_->setOverflow(stage::Label::Overflow::SHRINK);
    // The label is the panel's child, so half the panel's size is its centre, with no fit factor.
    question_->setPosition(panelSize.width / 2.0f, panelSize.height / 2.0f);
    textPanel_->addChild(question_);
    playSFX("are you sure you want to go to level screen.mp3");
}

void ExitPopup::Animation_Idle() {
    // Once "Idle" has been set the track is never empty again, so this only guards a character that
    // lost its track.
    if (IsWellDonePopup && characterIdle_) characterIdle_->step();
}

void ExitPopup::EnabledKeyBack() { keyboardListener_->setEnabled(true); }

void ExitPopup::DisableKeyBack() { keyboardListener_->setEnabled(false); }

void ExitPopup::onKeyReleased(stage::KeyCode, stage::Event*) {}

bool ExitPopup::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    // The buttons' boxes are in content_'s space, so the point is taken there by way of world
    // space.
    stage::Vec2 onContent = content_->convertToNodeSpace(convertToWorldSpace(touchPoint_));
    // Accepts null because character_ is created only in the well-done form. A node with a running
    // action counts as busy and ignores the touch.
    auto idleUnder = [&](stage::Node* node) {
        return node && node->getBoundingBox().containsPoint(onContent) && node->getNumberOfRunningActions() == 0;
    };
    if (idleUnder(replayButton_)) {
        // The left button: replay after a finished level, or Yes, which leaves for the level
        // select.
        press(replayButton_, wellDone_ ? &ExitPopup::replayStep : &ExitPopup::levelStep);
    } else if (idleUnder(levelButton_)) {
        // The right button: the level select after a finished level, or No, which returns to the
        // game.
        press(levelButton_, wellDone_ ? &ExitPopup::levelStep : &ExitPopup::stayStep);
    } else if (IsWellDonePopup && idleUnder(character_)) {
        character_->setAnimation(0, "Tap", false);
        // Taps within these 3 s find the character busy.
        character_->runAction(stage::DelayTime::create(3.0f));
    }
    return true;
}

void ExitPopup::onTouchesMoved(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void ExitPopup::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void ExitPopup::press(stage::Sprite* button, void (ExitPopup::*step)()) {
    // Touches stay off from here on, so a second button can't be pressed during the bounce. A new
    // step must therefore leave the popup or switch them on again.
    touchListener_->setEnabled(false);
    TapSound();
    // onTouchesBegan lets only an idle button through, so this is its resting scale and the bounce
    // returns to it exactly.
    float sx = button->getScaleX();
    float sy = button->getScaleY();
    // The step runs after the two scale steps, at 0.4 s. The closing delay keeps the button
    // counted as busy for 0.5 s more.
    button->runAction(stage::Sequence::create(
        stage::ScaleTo::create(0.2f, sx + 0.1f, sy + 0.1f), stage::ScaleTo::create(0.2f, sx, sy),
        stage::CallFunc::create([this, step] { (this->*step)(); }), stage::DelayTime::create(0.5f)));
}

void ExitPopup::replayStep() {
    // Cleared before the scene changes, so the next popup is a question unless the flag is set
    // again.
    IsWellDonePopup = false;
    replayLevel();
}

void ExitPopup::levelStep() {
    IsWellDonePopup = false;
    demoClass::ShowFullScreenAd();
    replaceWithLevelScreen();
}

void ExitPopup::stayStep() {
    // The parent must be read before removeFromParent. It and its direct children are resumed,
    // this popup among them, but nodes deeper down are not touched.
    if (stage::Node* parent = getParent()) {
        parent->resume();
        for (stage::Node* child : parent->getChildren()) child->resume();
    }
    removeFromParent();
}

void ExitPopup::replayLevel() {
    int level = whichLevel;
    // Both ends are included. A number outside the range skips the registry and goes to the level
    // select.
    if (level >= LevelRegistry::kFirstLevel && level <= LevelRegistry::kLastLevel) {
        // Comes before the new scene is made, so that scene is built after the reset.
        resetReplayLook(level);
        // A level in range may still have no scene. The null then leads to the warning and on to
        // the fallback at the end, not to a transition.
        if (stage::Scene* scene = LevelRegistry::instance().makeReplayScene(level)) {
            stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(1.0f, scene));
            return;
        }
        stage::Log::warning("levels", "level %d has no scene to replay", level);
    } else {
        stage::Log::info("levels", "no level to replay (level %d): back to the level select", level);
    }
    // Leaving the player on a popup whose touches are off would strand them.
    replaceWithLevelScreen();
}

}  // namespace game
