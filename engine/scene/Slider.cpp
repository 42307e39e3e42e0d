/*
 * Turns touches on a track into a value within a range and shows it by the thumb's position and a
 * cropped progress picture. A touch goes through dragTo and valueForLocation to setValue, which
 * clamps, calls layout and then the handler; setting either end of the range goes through setValue
 * as well. Drags are held to the allowed range, while direct calls to setValue are held only to
 * the full one.
 */
#include "engine/scene/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Menu.h"

namespace stage {

namespace {

const Color3B kThumbPressed{128, 128, 128};

}  // namespace

Slider* Slider::create(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile) {
    return create(Sprite::create(trackFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

Slider* Slider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    return createInitialised<Slider>([&](Slider& slider) { return slider.initWithSprites(track, progress, thumb); });
}

bool Slider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!Node::init() || !track || !progress || !thumb) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    // layout keeps shortening the sprite's rectangle, so the full one is saved here; without it
    // the picture could not grow back.
    progressRect_ = progress->getTextureRect();
    setContentSize(track->getContentSize());

    Size size = getContentSize();
    track_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    track_->setPosition(size.width / 2, size.height / 2);
    // Anchored at its left edge, the picture stays put there while its width changes.
    progress_->setAnchorPoint(Vec2(0.0f, 0.5f));
    progress_->setPosition(0.0f, size.height / 2);
    thumb_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addChild(track_);
    addChild(progress_);
    addChild(thumb_);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !isRunning() || !isTouchInside(touch)) return false;
        // Must come before dragTo, which ignores touches while selected_ is false.
        selected_ = true;
        thumb_->setColor(kThumbPressed);
        dragTo(touch);
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { dragTo(touch); };
    auto release = [this](Touch*, Event*) {
        selected_ = false;
        thumb_->setColor(Color3B::WHITE);
    };
    listener->onTouchEnded = release;
    listener->onTouchCancelled = release;
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    layout();
    return true;
}

void Slider::setMinimumValue(float value) {
    minimum_ = value;
    minimumAllowed_ = value;
    // std::clamp in setValue needs minimum_ no greater than maximum_. Setting a minimum of 5 with
    // a maximum of 1 pushes the maximum to 6.
    if (minimum_ >= maximum_) maximum_ = minimum_ + 1.0f;
    setValue(value_);
}

void Slider::setMaximumValue(float value) {
    maximum_ = value;
    maximumAllowed_ = value;
    if (maximum_ <= minimum_) minimum_ = maximum_ - 1.0f;
    setValue(value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    layout();
    if (onValueChanged_) {
        // The handler may release the slider or replace onValueChanged_, so a reference and a copy
        // of the function are held until the call returns.
        RefPtr<Slider> keep(this);
        ValueChangedHandler handler = onValueChanged_;
        handler(this);
    }
}

void Slider::layout() {
    // setValue and the range setters may run before initWithSprites has stored the sprites.
    if (!thumb_) return;
    // With a range of 0 to 10, value 2.5 and width 200, the fraction is 0.25 and the thumb sits at
    // x 50.
    float fraction = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0.0f;
    Size size = getContentSize();
    float x = fraction * size.width;
    thumb_->setPosition(x, size.height / 2);
    Rect shown = progressRect_;
    // Never asks for more than the whole picture: one 180 wide stays at 180 when the thumb is at
    // 200.
    shown.size.width = std::min(progressRect_.size.width, x);
    progress_->setTextureRect(shown);
}

float Slider::valueForLocation(const Vec2& local) const {
    float width = getContentSize().width;
    float fraction = width > 0.0f ? std::clamp(local.x / width, 0.0f, 1.0f) : 0.0f;
    float value = minimum_ + fraction * (maximum_ - minimum_);
    // With 2 to 8 allowed in a range of 0 to 10, x 190 on a width of 200 gives 9.5, cut to 8. If
    // the allowed ends cross, the lower one wins.
    return std::max(std::min(value, maximumAllowed_), minimumAllowed_);
}

bool Slider::isTouchInside(const Touch* touch) const {
    if (!isTouchable(this)) return false;
    Vec2 local = convertTouchToNodeSpace(touch);
    Size size = getContentSize();
    float halfThumb = thumb_->getContentSize().width / 2;
    float height = std::max(size.height, thumb_->getContentSize().height);
    // The area reaches half a thumb past both ends and is as tall as the taller picture. A 200 by
    // 10 track with a 30 by 40 thumb gives x from -15 to 215 and y from -15 to 25.
    return Rect(-halfThumb, (size.height - height) / 2, size.width + 2 * halfThumb, height).containsPoint(local);
}

void Slider::dragTo(const Touch* touch) {
    if (!selected_) return;
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
}

}  // namespace stage
