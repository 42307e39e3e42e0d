// The OpenGL 3.3 core backend: design-frame triangles stretched onto the drawable, consecutive
// commands with the same texture, program state and blend drawn as one call from one streamed
// vertex and index buffer; render targets as framebuffers; clipping through the stencil buffer.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/GlTextures.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"

namespace stage {

class GlRenderer : public Renderer {
public:
    // Needs a current OpenGL 3.3 core context, which must outlive the renderer.
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Size of the default framebuffer in pixels; the design frame is stretched over all of it.
    void setDrawableSize(int width, int height);

    void beginFrame(const Size& designSize, const Color4F& clearColor) override;
    void submit(const DrawCommand& command) override;
    void flush() override;
    void endFrame() override;
    std::size_t commandsLastFrame() const override { return lastCommands_; }
    std::size_t batchesLastFrame() const override { return lastBatches_; }

    void pushRenderTarget(Texture2D* target) override;
    void popRenderTarget() override;
    void clearTarget(const Color4F& color) override;
    std::optional<Image> readRenderTarget(Texture2D* target) override;
    std::optional<Image> readFramebuffer() override;

    void beginClipMask(float alphaThreshold, bool inverted) override;
    void beginClipContent() override;
    void endClip() override;

    void setScreenDiscarded(bool discarded) override { screenDiscarded_ = discarded; }
    void paceFrames() override;

    bool drawsPixels() const override { return true; }
    int maxTextureSize() const override { return maxTextureSize_; }

private:
    struct Batch {
        RefPtr<Texture2D> texture;
        RefPtr<ProgramState> state;
        BlendFunc blend;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    struct ClipLevel {
        uint32_t bit = 0;  // 0: deeper than the stencil has bits, clipping is skipped
        uint32_t ref = 0;
        bool masking = true;
        float alphaThreshold = 1.0f;
    };
    struct Target {
        uint32_t framebuffer = 0;
        int width = 0;
        int height = 0;
        // A target that could not be made, or a discarded screen, swallows what is drawn into it.
        bool discard = false;
        float projection[16] = {};
        uint64_t projectionVersion = 0;
        std::vector<ClipLevel> clips;
    };

    void setProjection(Target& target, float width, float height);
    void bindTarget(const Target& target);
    void applyStencil(const Target& target);
    ShaderProgram* programFor(ProgramState* state, const ClipLevel* mask);
    // Flushes a target that swallows what is drawn: what the batches draw with is made ready as if
    // they were drawn.
    void swallowBatches();
    // The clip level whose mask is being marked on the current target, if any.
    const ClipLevel* currentMask() const;
    void useProgram(ShaderProgram* program, const Target& target, const ClipLevel* mask);
    std::optional<Image> readBound(int width, int height);

    std::unique_ptr<gl::GlTextures> textures_;
    RefPtr<ShaderProgram> defaultProgram_;
    RefPtr<ShaderProgram> alphaTestProgram_;
    std::vector<RefPtr<ShaderProgram>> compiled_;

    uint32_t vertexArray_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;

    std::vector<Target> targets_;  // [0] is the screen, sized to the drawable
    uint64_t nextProjectionVersion_ = 1;
    ShaderProgram* boundProgram_ = nullptr;
    BlendFunc boundBlend_{0xFFFF, 0xFFFF};
    uint32_t boundTexture_ = 0;
    int maxTextureSize_ = 4096;
    bool screenDiscarded_ = false;
    void* previousFrameDrawn_ = nullptr;  // the GL fence paceFrames waits on

    std::size_t commands_ = 0;
    std::size_t batchesDrawn_ = 0;
    std::size_t lastCommands_ = 0;
    std::size_t lastBatches_ = 0;
};

}  // namespace stage
