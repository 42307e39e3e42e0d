/*
 * Shows the level buttons a page at a time, turns pages and starts the tapped level. LevelCounter,
 * a global, holds the page, so the screen can come back where it was left; showPage derives the
 * buttons and arrows from it. What can be tapped follows from node state: the scale of a button,
 * the opacity of an arrow, the actions running on the background. Leaving by a tap turns the
 * listeners off, plays a short animation and replaces the scene at its end; if the level has no
 * scene, stayAfterTap gives control back.
 */
#include "game/shell/LevelScreen.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/LevelRegistry.h"
#include "game/core/ScreenFit.h"
#include "game/core/demoClass.h"
#include "game/kit/Listeners.h"
#include "game/kit/MoreAppBTNCommon.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SceneWith.h"
#include "game/kit/SoundHelpers.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/shell/LevelScreenLayout.h"
#include "game/shell/MainScreen.h"
#include "game/shell/MainScreenParts.h"
#include "game/shell/RateUsPopup.h"
#include "game/shell/UpdateAppPopup.h"

namespace game {

namespace {

using level_select::kButtonPlaces;
// Buttons and places share one index, so the table needs exactly one place for each level.
static_assert(std::size(kButtonPlaces) == LevelScreen::kLevelCount);

constexpr const char* kLogTag = "LevelScreen";
// An arrow's opacity is also its state: turnPage acts only at this value, so the dimmed value must
// differ from it.
constexpr int kOpenArrow = 255;
constexpr int kArrowAtEnd = 150;
constexpr float kEarlyTapGuard = 2.1f;
constexpr float kPopIn = 0.5f;
constexpr float kStaggerForward = 0.2f;
constexpr float kStaggerBackToFirst = 0.2f;
constexpr float kStaggerBackToMiddle = 0.15f;
constexpr float kTransition = 1.0f;
constexpr int kButtonZ = 2;
constexpr int kArrowZ = 10;
constexpr int kCoverZ = 1000;
constexpr stage::Vec2 kNextPosition{717.0f, 562.0f};
constexpr stage::Vec2 kPrevPosition{51.0f, 562.0f};
constexpr stage::Vec2 kCoverPosition{384.0f, 512.0f};
constexpr stage::Vec2 kMoreButtonPicture{100.0f, 50.0f};

bool idle(const stage::Node* node) { return node->getNumberOfRunningActions() == 0; }

void replaceWithHomeMenu() {
    stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(kTransition, MainScreen::createScene()));
}

}  // namespace

LevelScreen* LevelScreen::create() { return stage::createAutoreleased<LevelScreen>(); }

stage::Scene* LevelScreen::createScene() { return sceneWith<LevelScreen>(); }

// Returns false, with the current scene left running, when the registry has no scene for the
// level. whichLevel keeps the new number even then.
bool LevelScreen::Navigation(int level) {
    whichLevel = level;
    stage::Log::debug(kLogTag, "Level : %d", level);
    // The reset comes before the level's scene is built, so that scene starts from the cleared
    // look.
    if (level == 9) resetMakeupLook();
    stage::Scene* first = LevelRegistry::instance().makeFirstScene(level);
    if (!first) return false;
    stage::Director::getInstance()->replaceScene(TransitionRoundFade::create(kTransition, first));
    return true;
}

bool LevelScreen::init() {
    if (!stage::Layer::init()) return false;
    hidePromotions();
    stage::Audio& audio = stage::Audio::instance();
    audio.stopAllEffects();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic("main screen music.mp3", true);

    // A page out of range would match no button and leave the screen empty.
    LevelCounter = std::clamp(LevelCounter, level_select::kFirstPage, level_select::kLastPage);
    if (!buildNodes()) return false;
    // With no stagger, the buttons of the first page shown all pop in together.
    showPage(0.0f);

    // Drawn once for each visit, so the home button pulses at a steady rhythm: a draw of 0.5 gives
    // a rest of 5.5 s before each pulse.
    float homeRest = 3.0f + 5.0f * stage::Random::shared().nextFloatClosed();
    home_->runAction(stage::RepeatForever::create(stage::Sequence::create(
        stage::DelayTime::create(homeRest), stage::ScaleTo::create(0.2f, 0.8f), stage::ScaleTo::create(0.2f, 0.9f))));

    if (isIphone5) setScaleY(0.8f);
    if (!listen()) return false;
    scheduleOnce([this](float) { showMore(); }, 0.5f, "showMore");

    morePicture_ = addMoreAppPicture(this);
    moreButton_ = MoreAppBTNCommon::create();
    if (moreButton_) {
        addChild(moreButton_, 100);
        moreButton_->getPicture()->setPosition(kMoreButtonPicture);
    }
    addPopups();
    return true;
}

// A missing picture makes this return false, and init then fails as a whole, so later methods can
// use the buttons and arrows without null checks.
bool LevelScreen::buildNodes() {
    background_ = createBackground(this, "intro_bg.jpg", nullptr);
    if (!background_) return false;
    // The delay changes nothing on screen. It keeps the background busy for 2.1 s, and
    // onTouchesBegan turns down touches while it is.
    background_->runAction(stage::DelayTime::create(kEarlyTapGuard));
    for (int index = 0; index < kLevelCount; ++index) {
        std::string file = stage::formatString("Level_%d.png", index + 1);
        stage::Sprite* button = addPicture(this, file, kButtonPlaces[index].position, kButtonZ);
        if (!button) return false;
        // A scale of 0 hides the button and also keeps it from being tapped until showPage grows
        // it.
        button->setScale(0.0f);
        levelButtons_[index] = button;
    }
    next_ = createSprite(this, "Setting_Next.png", kNextPosition, kArrowZ);
    prev_ = createSprite(this, "Setting_Prev.png", kPrevPosition, kArrowZ);
    ScreenFit fit = currentFit();
    home_ = createSprite(this, "Setting_Home.png", stage::Vec2{48.0f, 960.0f + static_cast<float>(I5_Width)}, kArrowZ);
    if (!next_ || !prev_ || !home_) return false;
    home_->setScale(0.9f * fit.kx, 0.9f * fit.ky);
    return true;
}

bool LevelScreen::listen() {
    keyListener_ = addBackKeyListener(this, [this] { onBack(); });
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    touchListener_ = addTouchHandlers(this, false);
    stage::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Checked before the first use of touchListener_; the other methods use both listeners
    // unchecked.
    if (!keyListener_ || !touchListener_) return false;
    touchListener_->setEnabled(false);
    // Touches reach the screen after 1 s but are still turned down until the background's 2.1 s
    // are over; the back key does not wait for that.
    scheduleOnce([this](float) { EnableTouch(); }, 1.0f, "EnableTouch");
    return true;
}

// The rate-us popup comes last, so it lies above the update popup when both are up.
void LevelScreen::addPopups() {
    // By its use here, the flag means that the update popup has already been offered: it is set
    // before the popup is made, so the offer does not repeat while it stays set.
    if (demoClass::isNewVersionOfAppInstalled() && !isFirstTimeOpenVersion) {
        isFirstTimeOpenVersion = true;
        if (UpdateAppPopup* update = UpdateAppPopup::create()) addChild(update, kPopupZ, kPopupTag);
    }
    // At least, not exactly, three: a level finished through Replay meanwhile must not lose the prompt.
    if (HowManyLevelPlayed >= 3 && !stage::SettingsStore::instance().getBool(RateUsPopup::kRatedKey, false)) {
        // The count restarts when the prompt is due, even if the popup cannot be created, so the
        // next one needs three more levels.
        HowManyLevelPlayed = 0;
        if (RateUsPopup* rate = RateUsPopup::create()) addChild(rate, kPopupZ, kPopupTag);
    }
}

// Clears every button before it shows the page, so a pop-in left over from the previous page
// cannot bring its button back.
void LevelScreen::showPage(float stagger) {
    for (stage::Sprite* button : levelButtons_) {
        button->stopAllActions();
        button->setScale(0.0f);
    }
    float delay = 0.0f;
    for (int index = 0; index < kLevelCount; ++index) {
        if (kButtonPlaces[index].page != LevelCounter) continue;
        levelButtons_[index]->runAction(stage::Sequence::create(
            stage::DelayTime::create(delay), stage::EaseBounceOut::create(stage::ScaleTo::create(kPopIn, 1.0f))));
        // Only buttons of this page add to the delay: with a stagger of 0.2 they start at 0, 0.2
        // and 0.4, however many other levels lie before them in the table.
        delay += stagger;
    }
    prev_->setOpacity(LevelCounter == level_select::kFirstPage ? kArrowAtEnd : kOpenArrow);
    next_->setOpacity(LevelCounter == level_select::kLastPage ? kArrowAtEnd : kOpenArrow);
}

// The opacity test keeps LevelCounter within its pages, since showPage dims the arrow that would
// lead past an end.
void LevelScreen::turnPage(stage::Sprite* arrow, int step) {
    if (arrow->getOpacity() != kOpenArrow) return;
    TapSound();
    // Touches stay off for 1 s while the new buttons pop in, so a quick second tap cannot turn
    // another page.
    touchListener_->setEnabled(false);
    scheduleOnce([this](float) { EnableTouch(); }, 1.0f, "EnableTouch");
    arrow->runAction(stage::Sequence::create(stage::ScaleTo::create(0.2f, 0.9f), stage::ScaleTo::create(0.2f, 1.0f)));
    // Must come before the stagger is chosen and the page shown, as both read the new page. Going
    // back to the first page uses 0.2, to a later one 0.15.
    LevelCounter += step;
    float stagger = step > 0                                     ? kStaggerForward
                    : LevelCounter == level_select::kFirstPage ? kStaggerBackToFirst
                                                               : kStaggerBackToMiddle;
    showPage(stagger);
}

bool LevelScreen::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    if (!idle(background_)) return false;
    // Does not end the handling of the touch: the arrows, home and the levels are still tested
    // after it.
    openMoreAppLinkAt(morePicture_, 0, touchPoint_);
    if (boxContains(next_, touchPoint_) && idle(next_)) {
        turnPage(next_, +1);
    } else if (boxContains(prev_, touchPoint_) && idle(prev_)) {
        turnPage(prev_, -1);
    } else if (boxContains(home_, touchPoint_)) {
        goHome();
    } else {
        for (int index = 0; index < kLevelCount; ++index) {
            stage::Sprite* button = levelButtons_[index];
            // The scale test leaves out the buttons of other pages, which stay at 0, and those
            // still waiting to grow.
            if (button->getScaleX() >= 1.0f && level_select::touchMeetsButton(touchPoint_, button->getPosition())) {
                tapLevel(index);
                break;
            }
        }
    }
    return true;
}

void LevelScreen::onTouchesMoved(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void LevelScreen::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

// Replaces the scene at once, without the button animation that goHome plays first.
void LevelScreen::onBack() {
    disableListeners();
    stage::Audio::instance().stopAllEffects();
    replaceWithHomeMenu();
}

void LevelScreen::goHome() {
    TapSound();
    // The change of scene waits 0.4 s for the animation; with the listeners on, another tap or the
    // back key could start a second one meanwhile.
    disableListeners();
    demoClass::VantorPromotion_HideMoreButton();
    home_->runAction(stage::Sequence::create(stage::ScaleTo::create(0.2f, 0.8f), stage::ScaleTo::create(0.2f, 0.9f),
                                             stage::CallFunc::create(replaceWithHomeMenu)));
}

// Index 0 is level 1. The tint takes 0.4 s, then the cover goes up, then Navigation runs; the
// sound and the particles start at once beside it.
void LevelScreen::tapLevel(int index) {
    int level = index + 1;
    stage::Sprite* button = levelButtons_[index];
    TapSound();
    disableListeners();
    demoClass::VantorPromotion_HideMoreButton();
    button->runAction(stage::Sequence::create(
        stage::TintTo::create(0.2f, 100, 100, 100), stage::TintTo::create(0.2f, 255, 255, 255),
        stage::CallFunc::create([this] { loadingCover_ = addPicture(this, "level_loading.jpg", kCoverPosition, kCoverZ); }),
        stage::CallFunc::create([this, level] {
            // On success the listeners stay off, because this screen is on its way out.
            if (!Navigation(level)) stayAfterTap();
        })));
    playSFX("particle 1.mp3");
    ScreenFit fit = currentFit();
    if (stage::ParticleSystem* burst = AddParticle(this, "eventPartical1.plist", button->getPosition(), false, false, 100))
        burst->setScale(fit.kx, fit.ky);
}

// Clears the pointer along with the node, so a later failed tap cannot remove the same cover
// twice. Without the two enables the screen would stay deaf to taps and the back key.
void LevelScreen::stayAfterTap() {
    if (loadingCover_) loadingCover_->removeFromParent();
    loadingCover_ = nullptr;
    touchListener_->setEnabled(true);
    keyListener_->setEnabled(true);
}

void LevelScreen::disableListeners() {
    touchListener_->setEnabled(false);
    keyListener_->setEnabled(false);
}

void LevelScreen::EnableTouch() { touchListener_->setEnabled(true); }

void LevelScreen::EnabledKeyBack() { keyListener_->setEnabled(true); }

void LevelScreen::showMore() { demoClass::VantorPromotion_ShowMoreButton(); }

// Levels count from 1, so level 1 is element 0; a number outside 1 to kLevelCount gives null,
// which the caller must expect.
stage::Sprite* LevelScreen::getLevelButton(int level) const {
    return level >= 1 && level <= kLevelCount ? levelButtons_[level - 1] : nullptr;
}

}  // namespace game
