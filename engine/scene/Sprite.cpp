/*
 * Shows a rectangle of a texture as a node and turns it into one quad per draw. The init methods
 * all lead to initWithTexture, which runs Node::init first and then stores the texture, its path
 * and the rectangle. Later changes of picture or rectangle go through setTextureRect, so the
 * content size follows the rectangle. buildQuad works from the current state on each call, so no
 * cached geometry has to be refreshed.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/scene/Factory.h"
#include "engine/scene/Quad.h"

namespace stage {

namespace {
Rect wholeTexture(const Texture2D* texture) {
    return texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
}
}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createInitialised<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) { return createWithTexture(texture, wholeTexture(texture)); }

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createInitialised<Sprite>([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect); });
}

bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO); }

bool Sprite::initWithFile(const std::string& file) {
    if (!initWithTexture(TextureCache::instance().addImage(file), Rect::ZERO)) return false;
    // The texture's size is known only after loading, so the zero rectangle passed above is
    // replaced here.
    setTextureRect(wholeTexture(getTexture()));
    fileName_ = file;
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    texture_ = texture;
    fileName_ = texture ? texture->getPath() : std::string();
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    setTexture(TextureCache::instance().addImage(file));
    // Must follow the call above, which sets fileName_ to the texture's own path.
    fileName_ = file;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    fileName_ = texture ? texture->getPath() : std::string();
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setProgramState(ProgramState* state) { programState_ = state; }

Quad Sprite::buildQuad(const AffineTransform& nodeToWorld) const {
    Quad quad;
    quad.setCorners(Rect(Vec2::ZERO, getContentSize()), nodeToWorld);
    quad.setColor(getDisplayedColor(), getDisplayedOpacity());
    // Without a texture the divisor is 1, so the divisions below stay defined.
    float width = texture_ ? static_cast<float>(texture_->getPixelsWide()) : 1.0f;
    float height = texture_ ? static_cast<float>(texture_->getPixelsHigh()) : 1.0f;
    // Texture rows run top to bottom, so the rectangle's top edge is its smaller v.
    float left = textureRect_.getMinX() / width, right = textureRect_.getMaxX() / width;
    float top = textureRect_.getMinY() / height, bottom = textureRect_.getMaxY() / height;
    // Swapping coordinates mirrors the picture and leaves the corners alone. In a texture 256
    // pixels wide, a rectangle from x 64 to 128 gives 0.25 to 0.5, and flipped 0.5 to 0.25.
    if (flippedX_) std::swap(left, right);
    if (flippedY_) std::swap(top, bottom);
    quad.setTexCoords(left, right, bottom, top);
    return quad;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_) return;
    buildQuad(nodeToWorld).submit(renderer, texture_.get(), programState_.get(), blend_);
}

}  // namespace stage
