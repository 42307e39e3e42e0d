// What nodes draw through: triangles in design-frame coordinates with a texture, a program and a
// blend function. Backends batch consecutive commands that share all three.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Image.h"

namespace stage {

class Texture2D;
class ProgramState;

struct Tex2F {
    float u = 0.0f, v = 0.0f;
};

// One vertex: position in design-frame (world) coordinates, a premultiplied colour, a texture coordinate.
struct Vertex {
    Vec2 position;
    Color4B color;
    Tex2F texCoord;
};

// GL blend factor pairs, with the GL enum values, so files and code can name them as numbers.
struct BlendFunc {
    uint32_t src = 1;       // ONE
    uint32_t dst = 0x0303;  // ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static constexpr uint32_t ZERO = 0, ONE = 1, SRC_COLOR = 0x0300, ONE_MINUS_SRC_COLOR = 0x0301,
                              SRC_ALPHA = 0x0302, ONE_MINUS_SRC_ALPHA = 0x0303, DST_ALPHA = 0x0304,
                              ONE_MINUS_DST_ALPHA = 0x0305, DST_COLOR = 0x0306, ONE_MINUS_DST_COLOR = 0x0307;
    // Pictures are premultiplied when loaded, so ordinary alpha blending is (ONE, ONE_MINUS_SRC_ALPHA).
    static const BlendFunc ALPHA_PREMULTIPLIED;
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    static const BlendFunc DISABLE;
};

struct DrawCommand {
    Texture2D* texture = nullptr;       // nullptr draws untextured (white) triangles
    ProgramState* program = nullptr;    // nullptr uses the default textured-colour program
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
    const Vertex* vertices = nullptr;
    std::size_t vertexCount = 0;
    const uint16_t* indices = nullptr;  // triangles as index triples into vertices
    std::size_t indexCount = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame of the given design size, cleared to the colour.
    virtual void beginFrame(const Size& designSize, const Color4F& clearColor) = 0;
    // The renderer copies what it needs; the caller's arrays may go away after the call.
    virtual void submit(const DrawCommand& command) = 0;
    // Draws everything batched so far (before a change of render target or stencil, and at frame end).
    virtual void flush() = 0;
    virtual void endFrame() = 0;

    // Counters for tests and benchmarks: commands submitted and batches drawn in the last frame.
    virtual std::size_t commandsLastFrame() const = 0;
    virtual std::size_t batchesLastFrame() const = 0;

    // --- Render targets (RenderTexture). Between push and pop, draws go into the texture, which
    // is a frame of its own: one unit is one pixel, origin at its lower-left corner. They nest, and
    // work between frames too (a touch handler stamping into a canvas). A backend without pixels
    // ignores them.
    virtual void pushRenderTarget(Texture2D* target) {}
    virtual void popRenderTarget() {}
    // Clears the current target (or the screen) to the colour.
    virtual void clearTarget(const Color4F& color) {}
    // The target's pixels, top row first (the top of what was drawn); nullopt without pixels.
    virtual std::optional<Image> readRenderTarget(Texture2D* target) { return std::nullopt; }
    // The screen as last drawn, top row first, at drawable size; nullopt without pixels.
    virtual std::optional<Image> readFramebuffer() { return std::nullopt; }

    // --- Stencil clipping (ClippingNode), nestable. Draws after beginClipMask only mark the mask
    // (fragments with alpha <= threshold do not, unless threshold >= 1: then the whole geometry
    // does); draws after beginClipContent show only inside the mask (outside it, if inverted);
    // endClip returns to the enclosing clip or to none.
    virtual void beginClipMask(float alphaThreshold, bool inverted) {}
    virtual void beginClipContent() {}
    virtual void endClip() {}

    // While set, frames take every command as ever but put nothing on the screen (a headless run
    // that only keeps some frames); render targets still draw. Takes effect at the next beginFrame.
    virtual void setScreenDiscarded(bool discarded) {}
    // Marks the end of a frame and waits until the frame before it is drawn. A run that the display
    // does not pace calls it once a frame, or a software driver queues frames, and their memory, far
    // ahead of its drawing.
    virtual void paceFrames() {}

    // Whether drawing makes pixels; without, nodes may skip making pictures (label text).
    virtual bool drawsPixels() const { return false; }
    // Largest texture side the backend takes (labels cap their pictures to it).
    virtual int maxTextureSize() const { return 4096; }
};

}  // namespace stage
