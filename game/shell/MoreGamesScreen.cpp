/*
 * Builds a panel that steps through the host's pictures on a timer and opens the link belonging to
 * the one on show. The slide index ties it together: the timer advances it, the dots mark it, and
 * a tap looks up the link with it. The panel and buttons must exist before the touch listener is
 * added, because the touch handler uses them without checks. Leaving either takes out the node
 * that holds the screen or replaces the whole scene.
 */
#include "game/shell/MoreGamesScreen.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/NativeCallbacks.h"
#include "game/core/WindowSize.h"
#include "game/kit/ExitPopupNavigation.h"
#include "game/kit/Listeners.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/SceneWith.h"
#include "game/shell/MainScreenParts.h"

namespace game {

namespace {

constexpr const char* kDot = "MGPopupSlideDot1.png";
constexpr const char* kShownDot = "MGPopupSlideDot2.png";
constexpr const char* kFont = "Arial Rounded MT Bold";
constexpr float kContainerScale = 0.9f;
constexpr float kSlideRaise = 18.0f;
constexpr float kDotSpacing = 40.0f;
constexpr float kDotsY = 93.0f;
constexpr int kDotZ = 10;

struct Lettering {
    const char* text;
    float size;
    stage::Vec2 position;
    stage::Size box;
    stage::Color4B colour;
    stage::Color4B outline;
    int outlineWidth;
};

constexpr Lettering kAdLabel{"AD", 50.0f, {117.0f, 457.0f}, {60.0f, 60.0f}, {0, 0, 0, 255}, {0, 0, 0, 255}, 1};
constexpr Lettering kTitleLabel{
    "Our New Games", 70.0f, {350.0f, 457.0f}, {380.0f, 70.0f}, {255, 255, 255, 255}, {0, 109, 149, 255}, 4};
constexpr Lettering kDownloadLabel{
    "Download", 70.0f, {170.0f, 49.0f}, {190.0f, 80.0f}, {255, 255, 255, 255}, {49, 93, 51, 255}, 2};
constexpr Lettering kCancelLabel{"Cancel", 50.0f, {95.0f, 42.0f}, {150.0f, 70.0f}, {255, 255, 255, 255}, {255, 0, 0, 255}, 2};

// The position is measured in the parent's own space, so lettering on a button moves with that
// button. A label that cannot be made is skipped and the screen opens without it.
void addLettering(stage::Node* parent, const Lettering& lettering) {
    stage::Label* label = stage::Label::createWithSystemFont(lettering.text, kFont, lettering.size, lettering.box,
                                                             stage::TextHAlignment::CENTER, stage::TextVAlignment::CENTER);
    if (!label) return;
    // Shrinking keeps the text inside its fixed box, even if the font in use sets it wider.
    label->setOverflow(stage::Label::Overflow::SHRINK);
    label->setTextColor(lettering.colour);
    label->enableOutline(lettering.outline, lettering.outlineWidth);
    label->setPosition(lettering.position);
    parent->addChild(label);
}

}  // namespace

MoreGamesScreen* MoreGamesScreen::create() { return stage::createAutoreleased<MoreGamesScreen>(); }

stage::Scene* MoreGamesScreen::createScene() { return sceneWith<MoreGamesScreen>(); }

bool MoreGamesScreen::init() {
    if (!stage::Layer::init()) return false;
    hidePromotions();
    // The order matters: the buttons are children of the panel, and a failure here ends init
    // before any listener or timer refers to missing nodes.
    if (!buildPanel() || !addButtons()) return false;
    addDots();

    keyListener_ = addBackKeyHandler(this);
    scheduleOnce([this](float) { EnabledKeyBack(); }, 1.0f, "EnabledKeyBack");
    auto* listener = addTouchListener(
        this, [this](stage::Touch* touch, stage::Event* event) { return onTouchesBegan(touch, event); }, {}, {}, true);
    if (!keyListener_ || !listener) return false;
    // Touches and keys arrive through the dispatcher, so it is switched on here in whatever state
    // it was left.
    stage::Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // A host that sends no rate, or nonsense, keeps a slide a second at least.
    float every = static_cast<float>(std::max(MoreInterstitialRefreshRate, 1));
    // The rate is taken once, when the screen opens; a later change of the setting does not alter
    // this timer. A rate of 0 or -5 gives 1 second, a rate of 4 gives 4.
    schedule([this](float) { RefreshMoreInterstital(); }, every, "RefreshMoreInterstital");
    return true;
}

bool MoreGamesScreen::buildPanel() {
    container_ = stage::Layer::create();
    if (!container_) return false;
    container_->setScale(kContainerScale);
    addChild(container_);
    panel_ = addPicture(container_, "MGPopupBG.png", windowCentre());
    slide_ = stage::Sprite::create();
    if (!panel_ || !slide_) return false;
    stage::Size size = panel_->getContentSize();
    // The slide is a child of the panel, so its centre is half the panel's own size, not the
    // window's centre.
    stage::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
    slide_->setPosition(centre);
    panel_->addChild(slide_);
    slide_->setVisible(false);
    slideIndex_ = 0;
    // The first picture must be an existing file of acceptable size. Otherwise the slide stays
    // hidden, and the touch handler does not count a hidden slide as a target.
    if (!MoreAppImgPath.empty() && native::isUsableHostPicture(MoreAppImgPath.front())) {
        slide_->setTexture(MoreAppImgPath.front());
        slide_->setPosition(centre + stage::Vec2{0.0f, kSlideRaise});
        slide_->setVisible(true);
    }
    close_ = addPicture(panel_, "MGClose.png", {610.0f, 471.0f});
    return close_ != nullptr;
}

bool MoreGamesScreen::addButtons() {
    addLettering(panel_, kAdLabel);
    addLettering(panel_, kTitleLabel);
    download_ = addPicture(panel_, "MGDownloadBTN.png", {185.0f, 28.0f});
    cancel_ = addPicture(panel_, "MGCancelBTN.png", {475.0f, 25.0f});
    // Both buttons are required, since their boxes are tested on each touch that misses Close. The
    // symbol and the lettering are decoration and may be missing.
    if (!download_ || !cancel_) return false;
    addPicture(download_, "MGDownloadSymbol.png", {42.0f, 47.0f});
    addLettering(download_, kDownloadLabel);
    addLettering(cancel_, kCancelLabel);
    return true;
}

// Centred on the panel, 40 apart; made once, for the pictures there are when the screen opens.
void MoreGamesScreen::addDots() {
    float width = panel_->getContentSize().width;
    std::size_t count = MoreAppImgPath.size();
    // The integer division finds the middle dot: with 5 pictures, 5 / 2 = 2, so the first dot is
    // 80 left of the middle and the others follow at -40, 0, 40 and 80.
    float first = width / 2.0f - static_cast<float>(count / 2) * kDotSpacing;
    for (std::size_t i = 0; i < count; ++i)
        if (stage::Sprite* dot = addPicture(panel_, kDot, {first + kDotSpacing * static_cast<float>(i), kDotsY}, kDotZ))
            dots_.push_back(dot);
    markDot();
}

void MoreGamesScreen::EnabledKeyBack() { keyListener_->setEnabled(true); }

void MoreGamesScreen::markDot() {
    // Repaints the whole row rather than two dots, so it is right after a wrap or any other jump
    // of the index.
    for (std::size_t i = 0; i < dots_.size(); ++i) dots_[i]->setTexture(i == slideIndex_ ? kShownDot : kDot);
}

// The host may refill the lists while the screen is up: every step reads them afresh.
void MoreGamesScreen::RefreshMoreInterstital() {
    std::size_t count = MoreAppImgPath.size();
    // With 3 pictures the index runs 0, 1, 2, 0. Adding 1 to the index, instead of taking 1 from
    // the count, avoids unsigned wrap-around on an empty list. An index left beyond a shortened
    // list also returns to 0.
    slideIndex_ = slideIndex_ + 1 < count ? slideIndex_ + 1 : 0;
    if (slideIndex_ < count && !MoreAppImgPath[slideIndex_].empty()) slide_->setTexture(MoreAppImgPath[slideIndex_]);
    markDot();
}

bool MoreGamesScreen::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    // Close, Download, Cancel and the slide are all children of the panel, so one point in panel
    // space fits their boxes whatever the container's scale.
    stage::Vec2 point = panel_->convertTouchToNodeSpace(touch);
    if (boxContains(close_, point)) {
        // Leaving may release this screen, so nothing after it may use a member.
        leave();
        return true;
    }
    // Pictures beyond the last link have none to open.
    bool linked = slideIndex_ < MoreAppImgUrl.size() && !MoreAppImgUrl[slideIndex_].empty();
    // Without a link, a tap on Download or the slide opens nothing and is merely taken.
    if (linked && (boxContains(download_, point) || (slide_->isVisible() && boxContains(slide_, point)))) {
        stage::Application::openURL(MoreAppImgUrl[slideIndex_]);
        return true;
    }
    if (boxContains(cancel_, point)) leave();
    return true;
}

void MoreGamesScreen::leave() {
    stage::Node* holder = getParent();
    // A scene has no parent. So a holder that has one is a node inside another scene and can be
    // removed with this screen in it, while a holder without one is the scene itself and has to be
    // replaced.
    if (holder && holder->getParent()) {
        holder->removeFromParent();
        return;
    }
    replaceWithLevelScreen();
}

}  // namespace game
