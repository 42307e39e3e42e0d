/*
 * Builds pieces shared by the home-menu style screens: a hidden corner picture with its tap test,
 * outlined popup captions, and a pop-in scale sequence. The functions keep no state; a node goes
 * straight to the parent passed in, while the sequence does nothing until the caller runs it on a
 * node.
 */
#include "game/shell/MainScreenParts.h"

#include "engine/action/Actions.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"

namespace game {

namespace {

constexpr float kSettleStep = 0.27f;

}  // namespace

stage::Sprite* addMoreAppPicture(stage::Node* parent) {
    stage::Sprite* picture = stage::Sprite::create();
    if (!picture) return nullptr;
    stage::Size window = stage::Director::getInstance()->getWinSize();
    // Anchored at its lower right corner, so a picture of whatever size grows left and up from
    // this spot.
    picture->setAnchorPoint(stage::Vec2{1.0f, 0.0f});
    picture->setPosition(window.width - 20.0f, 50.0f);
    picture->setVisible(false);
    parent->addChild(picture, 100);
    return picture;
}

void openMoreAppLinkAt(const stage::Sprite* picture, std::size_t shown, const stage::Vec2& point) {
    // Pictures and links are separate lists, so the index is checked against the links. The point
    // must be in the coordinates of the picture's parent, as the bounding box is.
    if (!picture || shown >= MoreAppBTNImgUrl.size()) return;
    if (picture->getBoundingBox().containsPoint(point)) stage::Application::openURL(MoreAppBTNImgUrl[shown]);
}

stage::Label* addPopupLabel(stage::Node* parent, const PopupText& text, const stage::Vec2& position, int z) {
    auto horizontal = text.centred ? stage::TextHAlignment::CENTER : stage::TextHAlignment::LEFT;
    auto vertical = text.centred ? stage::TextVAlignment::CENTER : stage::TextVAlignment::TOP;
    stage::Label* label = stage::Label::createWithTTF(text.text, "arialbd.ttf", text.size, text.box, horizontal, vertical);
    if (!label) return nullptr;
    label->enableBold();
    label->enableOutline(stage::Color4B(text.outline, 255), 3);
    if (text.shrinkToFit) label->setOverflow(stage::Label::Overflow::SHRINK);
    label->setPosition(position);
    parent->addChild(label, z);
    return label;
}

stage::Sequence* popupPopIn(float delay, float startScale) {
    // The jump comes after the delay, so a node scaled to 0 beforehand stays unseen until then.
    // With a delay of 1.5 it rests at 1.0 after 1.5 + 3 * 0.27 = 2.31 s.
    return stage::Sequence::create(stage::DelayTime::create(delay), stage::ScaleTo::create(0.0f, startScale),
                                   stage::ScaleTo::create(kSettleStep, 0.9f), stage::ScaleTo::create(kSettleStep, 1.1f),
                                   stage::ScaleTo::create(kSettleStep, 1.0f));
}

}  // namespace game
