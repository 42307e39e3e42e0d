// GPU copies of textures for the GL renderer: uploaded lazily (after which the texture drops its own
// pixels), refreshed when a texture's generation moves on, freed when the texture dies or the
// renderer goes. Render targets get a framebuffer with a
// stencil buffer of their own.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/scene/Texture.h"

namespace stage::gl {

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The GL texture to sample for this texture (a white pixel for nullptr), uploaded if needed.
    uint32_t textureFor(Texture2D* texture);
    // The framebuffer drawing into a render target (allocated and cleared on first use); 0 if not one.
    uint32_t framebufferFor(Texture2D* target);

private:
    Texture2D::GpuSlot& adopt(Texture2D* texture);
    void upload(Texture2D* texture, Texture2D::GpuSlot& slot);
    void setSampling(Texture2D* texture, Texture2D::GpuSlot& slot);
    void allocateTarget(Texture2D* target, Texture2D::GpuSlot& slot);
    void free(Texture2D::GpuSlot& slot);

    uint32_t white_ = 0;
    // Every slot we own, with the stencil renderbuffer of render targets (0 for pictures).
    std::unordered_map<Texture2D::GpuSlot*, uint32_t> slots_;
};

}  // namespace stage::gl
