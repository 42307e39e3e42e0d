/*
 * Draws nodes into a texture by pushing it as the renderer's target and popping it afterwards,
 * then shows the result through a sprite that this node visits itself. The drawing_ flag records
 * whether the target is pushed, and begin and end use it to keep pushes and pops paired. clear and
 * drawNode can run inside such a pair or open and close one of their own.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Factory.h"

namespace stage {

RenderTexture* RenderTexture::create(int width, int height) {
    return createInitialised<RenderTexture>([&](RenderTexture& rt) { return rt.initWithSize(width, height); });
}

bool RenderTexture::initWithSize(int width, int height) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    // A bad size still counts as success: the node exists with a null texture and sprite, which is
    // why the other methods test for them.
    if (width <= 0 || height <= 0) {
        Log::error("render", "render texture of %dx%d pixels draws nothing", width, height);
        return true;
    }
    texture_ = Texture2D::createRenderTarget(width, height);
    sprite_ = Sprite::createWithTexture(texture_.get());
    // The sprite is visited with this node's own transform, so this anchor lays it over the
    // content rectangle from the origin up.
    sprite_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite_->setFlippedY(true);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

RenderTexture::~RenderTexture() {
    // Pops a target left open, so that the renderer does not go on drawing into it after its owner
    // is gone.
    if (drawing_) end();
}

// Null without a texture, so one null test in each caller covers the texture-less node too.
Renderer* RenderTexture::renderer() const { return texture_ ? Director::getInstance()->getRenderer() : nullptr; }

void RenderTexture::begin() {
    Renderer* target = renderer();
    // A nested begin does nothing, so a single end closes the target however often begin was
    // called.
    if (!target || drawing_) return;
    target->pushRenderTarget(texture_.get());
    drawing_ = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    Renderer* target = renderer();
    if (!target) return;
    // Only a call that opened the target closes it; within the caller's begin and end the target
    // stays pushed.
    bool wasDrawing = drawing_;
    begin();
    target->clearTarget(Color4F(r, g, b, a));
    if (!wasDrawing) end();
}

void RenderTexture::drawNode(Node* node, Placement placement) {
    Renderer* target = renderer();
    if (!target || !node) return;
    bool wasDrawing = drawing_;
    begin();
    AffineTransform parentToTexture = AffineTransform::IDENTITY;
    // The right-hand transform applies first: parent to world, then world to this node. With plain
    // offsets, a parent at (100, 50) and this node's origin at (30, 20) give (70, 30).
    if (placement == Placement::OnScreen) {
        if (node->getParent()) parentToTexture = node->getParent()->getNodeToWorldTransform();
        // A texture shown in a scene is itself drawn through its ancestors: the screen is mapped
        // back through them, so that the copy covers the original.
        if (getParent()) parentToTexture = getWorldToNodeTransform() * parentToTexture;
    }
    // visit receives the parent's transform, not the node's, so the node's own placement is still
    // to be applied.
    node->visit(*target, parentToTexture);
    if (!wasDrawing) end();
}

void RenderTexture::end() {
    Renderer* target = renderer();
    if (!target || !drawing_) return;
    target->popRenderTarget();
    drawing_ = false;
}

Image RenderTexture::newImage() const {
    Renderer* target = renderer();
    if (target) {
        if (auto pixels = target->readRenderTarget(texture_.get())) return std::move(*pixels);
    }
    // Reached when there is no target or the read gives nothing. The blank keeps the texture's
    // size, or is 0 by 0 without one.
    Image blank;
    blank.width = texture_ ? texture_->getPixelsWide() : 0;
    blank.height = texture_ ? texture_->getPixelsHigh() : 0;
    blank.premultiplied = true;
    // The sizes are widened before multiplying, so a large texture does not overflow int.
    blank.rgba.assign(static_cast<std::size_t>(blank.width) * static_cast<std::size_t>(blank.height) * 4, 0);
    return blank;
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha) const {
    if (!texture_) return false;
    // The empty test comes first because front() on an empty string is undefined.
    std::string fullPath = !path.empty() && path.front() == '/' ? path : Files::instance().writablePath() + "/" + path;
    return newImage().savePng(fullPath, withAlpha);
}

void RenderTexture::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void RenderTexture::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (sprite_) sprite_->visit(renderer, nodeToWorld);
}

}  // namespace stage
