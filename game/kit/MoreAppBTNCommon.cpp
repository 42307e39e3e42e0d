/*
 * Keeps a hidden, textureless sprite in a layer and polls each frame until the host's flag is set
 * and its picture file is usable, then textures and shows it. Touches take a separate path: one
 * that begins inside the sprite's box is reported to the host at once, while moves and ends only
 * record the point.
 */
#include "game/kit/MoreAppBTNCommon.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/NativeCallbacks.h"
#include "game/core/demoClass.h"
#include "game/kit/Listeners.h"
#include "game/kit/Parking.h"
#include "game/kit/ScreenParts.h"

namespace game {

namespace {
constexpr const char* kLogTag = "MoreAppBTNCommon";
}  // namespace

MoreAppBTNCommon* MoreAppBTNCommon::create() { return stage::createAutoreleased<MoreAppBTNCommon>(); }

bool MoreAppBTNCommon::init() {
    if (!stage::Layer::init()) return false;
    hidePromotions();
    picture_ = stage::Sprite::create();
    if (!picture_) return false;
    // Stays parked until the owner places it through getPicture(); update() sets the texture and
    // visibility but leaves the position alone.
    park(picture_);
    addChild(picture_, 20);
    picture_->setVisible(false);
    touchListener_ = addTouchHandlers(this, false);
    if (!touchListener_) return false;
    stage::Log::debug(kLogTag, "More download c++ called");
    scheduleUpdate();
    return true;
}

// The host may raise its flag before the picture has finished downloading: keep asking.
void MoreAppBTNCommon::update(float) {
    if (!isMoreAppShowFromService || !native::isUsableHostPicture(MoreAppPath)) return;
    picture_->setTexture(MoreAppPath);
    picture_->setVisible(true);
    // Showing happens once: after this, later changes to the flag or the path are no longer looked
    // at.
    unscheduleUpdate();
}

bool MoreAppBTNCommon::onTouchesBegan(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    // The picture is a direct child, so its box and the converted point share this layer's space.
    if (picture_->getBoundingBox().containsPoint(touchPoint_)) {
        stage::Log::debug(kLogTag, "imgMoreAppBTN Touch");
        demoClass::MoreAppBTNOnClickListener(false);
    }
    return true;
}

void MoreAppBTNCommon::onTouchesMoved(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
}

void MoreAppBTNCommon::onTouchesEnded(stage::Touch* touch, stage::Event*) {
    touchPoint_ = convertTouchToNodeSpace(touch);
    stage::Log::debug(kLogTag, "%f,%f", static_cast<double>(touchPoint_.x), static_cast<double>(touchPoint_.y));
}

void MoreAppBTNCommon::EnableTouch() { touchListener_->setEnabled(true); }

void MoreAppBTNCommon::DisableTouch() { touchListener_->setEnabled(false); }

}  // namespace game
