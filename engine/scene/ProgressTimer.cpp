/*
 * Draws a fraction of a sprite's texture as one quad; the sprite is held by reference and not
 * added as a child. The setters clamp what they store, and draw turns midpoint, change rate and
 * percentage into a rectangle of the unit square through visibleFraction. That rectangle is used
 * twice, scaled to the content size for the corners and mapped into the texture for the
 * coordinates, so the picture is cropped and not squeezed.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Factory.h"
#include "engine/scene/Quad.h"

namespace stage {

namespace {

float unit(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createInitialised<ProgressTimer>([&](ProgressTimer& timer) { return timer.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

// The size is read once, here, so a later change of the sprite's content size shows only after
// another setSprite. Null gives a zero size.
void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { midpoint_ = Vec2(unit(midpoint.x), unit(midpoint.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { barChangeRate_ = Vec2(unit(rate.x), unit(rate.y)); }

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

Rect ProgressTimer::visibleFraction() const {
    float alpha = percentage_ / 100.0f;
    // An axis that does not follow the percentage shows whole; one that does shows alpha of itself,
    // placed so that it grows out of the midpoint.
    float width = 1.0f - barChangeRate_.x * (1.0f - alpha);
    float height = 1.0f - barChangeRate_.y * (1.0f - alpha);
    // At 25 percent with rate (1, 0) and midpoint x 0, width is 1 - 0.75 = 0.25 and the left
    // quarter shows; with midpoint x 1 the origin becomes 0.75 and the right quarter shows.
    // Midpoint and rate are held within 0 to 1, which keeps the rectangle inside the unit square.
    return Rect(midpoint_.x * (1.0f - width), midpoint_.y * (1.0f - height), width, height);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture2D* texture = sprite_ ? sprite_->getTexture() : nullptr;
    Rect part = visibleFraction();
    // A null sprite leaves the texture null, so this return also guards every use of sprite_
    // below.
    if (!texture || part.isEmpty()) return;

    const Size& size = getContentSize();
    Quad quad;
    quad.setCorners(Rect(part.getMinX() * size.width, part.getMinY() * size.height, part.size.width * size.width,
                         part.size.height * size.height),
                    nodeToWorld);
    quad.setColor(sprite_->getDisplayedColor(), sprite_->getDisplayedOpacity());

    // The same fractions of the sprite's texture rectangle (rows run top down), mirrored as it is.
    const Rect& rect = sprite_->getTextureRect();
    float texWidth = static_cast<float>(texture->getPixelsWide()), texHeight = static_cast<float>(texture->getPixelsHigh());
    // Pixels become 0 to 1 coordinates: a rectangle from x 64 to 96 in a texture 256 wide gives
    // 0.25 and 0.375.
    float left = rect.getMinX() / texWidth, right = rect.getMaxX() / texWidth;
    float bottom = rect.getMaxY() / texHeight, top = rect.getMinY() / texHeight;
    // The ends are swapped before interpolating, so a flipped picture is mirrored while the bar
    // still grows from the same side of the node.
    if (sprite_->isFlippedX()) std::swap(left, right);
    if (sprite_->isFlippedY()) std::swap(top, bottom);
    auto across = [](float from, float to, float t) { return from + (to - from) * t; };
    quad.setTexCoords(across(left, right, part.getMinX()), across(left, right, part.getMaxX()),
                      across(bottom, top, part.getMinY()), across(bottom, top, part.getMaxY()));
    quad.submit(renderer, texture, sprite_->getProgramState(), sprite_->getBlendFunc());
}

}  // namespace stage
