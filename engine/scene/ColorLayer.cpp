/*
 * Fills a rectangle of the node's content size with one colour. All the creation paths end in the
 * three-argument initWithColor, which stores the colour in the node's own colour and opacity; draw
 * reads the displayed values back each time, so later changes show without further work.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Quad.h"

namespace stage {

ColorLayer* ColorLayer::create() { return createAutoreleased<ColorLayer>(); }

ColorLayer* ColorLayer::create(const Color4B& color) {
    return createInitialised<ColorLayer>([&](ColorLayer& layer) { return layer.initWithColor(color); });
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createInitialised<ColorLayer>(
        [&](ColorLayer& layer) { return layer.initWithColor(color, width, height); });
}

bool ColorLayer::init() { return initWithColor(Color4B::TRANSPARENT); }

bool ColorLayer::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    // Names Layer::init because plain init is overridden here and leads back to this method, which
    // would recurse without end.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Quad quad;
    // The rectangle starts at the node's origin; the transform alone places it in the world.
    quad.setCorners(Rect(Vec2::ZERO, getContentSize()), nodeToWorld);
    quad.setColor(getDisplayedColor(), getDisplayedOpacity());
    quad.submit(renderer, nullptr, nullptr, blend_);
}

}  // namespace stage
