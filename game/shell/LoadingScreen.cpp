/*
 * Builds a timed interlude and then hands over to the level select. init puts everything in place
 * and starts it at once: two looping flip-books, a title and a progress bar that runs by the clock
 * and measures no real loading. Two one-shot timers on the layer do the rest, one enabling the
 * back key listener after 1 s and one calling Redirect after 1.8 s. Touches just update
 * touchPoint_ and cannot shorten the wait.
 */
#include "game/shell/LoadingScreen.h"

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/WindowSize.h"
#include "game/core/demoClass.h"
#include "game/kit/Listeners.h"
#include "game/kit/SceneWith.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/MainScreenParts.h"

namespace game {

namespace {

// Must stay longer than kFillTime: the full bar is then in view for 0.3 s before the screen
// changes.
constexpr float kRedirectAfter = 1.8f;
constexpr float kFillTime = 1.5f;
constexpr float kBrightenTime = 1.0f;
constexpr std::uint8_t kBarStartOpacity = 100;

// A flip-book of "pattern" numbered 1..count, looping for the life of the sprite.
void addLoopingFrames(stage::Node* parent, const char* pattern, int count, float perFrame, float y) {
    // Needs a count of at least 1, because the first name is also the sprite's starting picture.
    // Seven frames of 0.1 s loop in 0.7 s, three of 0.2 s in 0.6 s.
    std::vector<std::string> frames;
    for (int number = 1; number <= count; ++number) frames.push_back(stage::formatString(pattern, number));
    stage::Sprite* sprite = addPicture(parent, frames.front(), {windowSize().width / 2.0f, y});
    stage::FrameAnimation* animation = stage::FrameAnimation::create(frames, perFrame);
    if (sprite && animation) sprite->runAction(stage::RepeatForever::create(stage::Animate::create(animation)));
}

}  // namespace

LoadingScreen* LoadingScreen::create() { return stage::createAutoreleased<LoadingScreen>(); }

stage::Scene* LoadingScreen::createScene() { return sceneWith<LoadingScreen>(); }

bool LoadingScreen::init() {
    if (!stage::Layer::init()) return false;
    hidePromotions();
    // Twice: the host has always had it twice from this screen.
    demoClass::VantorPromotion_HideMoreButton();
    stage::Size window = windowSize();
    // Squeezes the longer side of the window and leaves the shorter one as it is.
    if (isIphone5) {
        if (window.width > window.height)
            setScaleX(0.8f);
        else
            setScaleY(0.8f);
    }
    stage::Audio::instance().stopAllEffects();

    // The picture is drawn landscape: turned, it fills the portrait window without stretching.
    if (stage::Sprite* background = addPicture(this, "Loading_BG.png", windowCentre()))
        background->setRotation(90.0f);
    addLoopingFrames(this, "Loading_BG_GAnim%d.png", 7, 0.1f, 490.0f);
    addLoopingFrames(this, "Loading_BG_LoadinAnim%d.png", 3, 0.2f, 285.0f);

    stage::Sprite* title = addPicture(this, "Loading_Text1.png", {window.width / 2.0f, 350.0f});
    if (!title) return false;
    // Children of the title are placed in its own coordinates, so its middle is half its size and
    // not its place in the window.
    stage::Size titleSize = title->getContentSize();
    stage::Vec2 titleCentre{titleSize.width / 2.0f, titleSize.height / 2.0f + 3.0f};
    addPicture(title, "Loading_Text1.png", titleCentre);
    addPicture(title, "Loading_Text_Shadow.png", {titleSize.width / 2.0f, 0.0f}, -1);

    stage::Sprite* barPicture = stage::Sprite::create("Loading_Text3.png");
    progressBar_ = barPicture ? stage::ProgressTimer::create(barPicture) : nullptr;
    if (!progressBar_) return false;
    // Fills downwards from the title's top edge while it brightens.
    progressBar_->setType(stage::ProgressTimer::Type::BAR);
    // The midpoint pins the bar to its top edge and the change rate lets only its height grow: at
    // 50 percent, after 0.75 s, the upper half shows.
    progressBar_->setMidpoint({0.5f, 1.0f});
    progressBar_->setBarChangeRate({0.0f, 1.0f});
    progressBar_->setOpacity(kBarStartOpacity);
    progressBar_->setPosition(titleCentre);
    title->addChild(progressBar_, 1);
    // Both actions run side by side: the bar is fully opaque after 1 s, when it is about two
    // thirds full.
    progressBar_->runAction(stage::ProgressTo::create(kFillTime, 100.0f));
    progressBar_->runAction(stage::FadeTo::create(kBrightenTime, 255));

    keyListener_ = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    touchListener_ = addTouchHandlers(this, false);
    // EnabledKeyBack uses the key listener without a check, so a missing one has to fail init
    // here.
    if (!keyListener_ || !touchListener_) return false;
    stage::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    scheduleOnce([this](float) { Redirect(); }, kRedirectAfter, "Redirect");
    return true;
}

void LoadingScreen::Redirect() { stage::Director::getInstance()->replaceScene(LevelScreen::createScene()); }

void LoadingScreen::EnabledKeyBack() { keyListener_->setEnabled(true); }

bool LoadingScreen::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    return true;
}

void LoadingScreen::onTouchesMoved(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

void LoadingScreen::onTouchesEnded(stage::Touch* touch, stage::Event*) { touchPoint_ = convertTouchToNodeSpace(touch); }

}  // namespace game
