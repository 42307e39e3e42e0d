// A layer filled with one colour: an untextured quad in its colour and opacity.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace stage {

class ColorLayer : public Layer {
public:
    static ColorLayer* create();
    // The window's size.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace stage
