/*
 * Keeps the GL objects behind each Texture2D in the slot that the texture itself carries, creating
 * them on first use. textureFor and framebufferFor both claim the slot through adopt, then upload
 * a picture or allocate a target when one is needed. The slots_ map mirrors the claimed slots, so
 * a dying texture can free its objects through the release callback and the destructor can free
 * the rest. All of this issues GL calls, so the context must be current even when a texture dies.
 */
#include "engine/render/GlTextures.h"

#include <epoxy/gl.h>

#include "engine/base/Log.h"

namespace stage::gl {

namespace {

// Acts on whatever is bound to GL_TEXTURE_2D, so callers bind first. GL's default minifying filter
// expects mipmaps, and only level 0 is ever filled here, so a texture that skipped this call would
// be incomplete.
void applySampling(Texture2D::Filter filter) {
    GLint mode = filter == Texture2D::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlTextures::GlTextures() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    applySampling(Texture2D::Filter::Nearest);
}

// Emptying a slot also drops its release callback, which captures this and would otherwise dangle
// when the texture dies later.
GlTextures::~GlTextures() {
    // Textures may outlive the context (caches): leave them empty so a later renderer uploads afresh.
    for (auto& [slot, stencil] : slots_) {
        if (stencil) glDeleteRenderbuffers(1, &stencil);
        if (slot->framebuffer) glDeleteFramebuffers(1, &slot->framebuffer);
        if (slot->texture) glDeleteTextures(1, &slot->texture);
        *slot = Texture2D::GpuSlot{};
    }
    glDeleteTextures(1, &white_);
}

Texture2D::GpuSlot& GlTextures::adopt(Texture2D* texture) {
    Texture2D::GpuSlot& slot = texture->gpu();
    // A slot marked with another owner starts from scratch, as its object names are not ours to
    // use. The map is keyed by the slot's address, so the slot must not move while it is adopted.
    if (slot.owner != this) {
        slot = Texture2D::GpuSlot{};
        slot.owner = this;
        slot.release = [this](Texture2D::GpuSlot& dying) { free(dying); };
        slots_.emplace(&slot, 0);
    }
    return slot;
}

void GlTextures::free(Texture2D::GpuSlot& slot) {
    auto it = slots_.find(&slot);
    if (it == slots_.end()) return;
    if (it->second) glDeleteRenderbuffers(1, &it->second);
    if (slot.framebuffer) glDeleteFramebuffers(1, &slot.framebuffer);
    if (slot.texture) glDeleteTextures(1, &slot.texture);
    slot.texture = slot.framebuffer = 0;
    slots_.erase(it);
}

uint32_t GlTextures::textureFor(Texture2D* texture) {
    if (!texture) return white_;
    Texture2D::GpuSlot& slot = adopt(texture);
    if (texture->isRenderTarget()) {
        // A nonzero framebuffer is the sign that a target has been allocated; a target without a
        // usable size stays at 0 and is tried again on the next call.
        if (!slot.framebuffer) allocateTarget(texture, slot);
        return slot.texture ? slot.texture : white_;
    }
    // A new generation means new pixels and a full upload, which sets the filter too. A changed
    // filter alone only needs the bound texture's parameters rewritten.
    if (!slot.texture || slot.uploadedGeneration != texture->generation()) {
        upload(texture, slot);
    } else if (slot.sampling != static_cast<int>(texture->getFilter())) {
        glBindTexture(GL_TEXTURE_2D, slot.texture);
        setSampling(texture, slot);
    }
    return slot.texture ? slot.texture : white_;
}

uint32_t GlTextures::framebufferFor(Texture2D* target) {
    if (!target || !target->isRenderTarget()) return 0;
    Texture2D::GpuSlot& slot = adopt(target);
    if (!slot.framebuffer) allocateTarget(target, slot);
    return slot.framebuffer;
}

void GlTextures::upload(Texture2D* texture, Texture2D::GpuSlot& slot) {
    // Recorded before the image is checked: if generation 4 brings no usable image, a texture
    // uploaded at generation 3 keeps its old picture and is not retried until the generation moves
    // again.
    slot.uploadedGeneration = texture->generation();
    const Image* image = texture->image();
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4) {
        return;
    }
    if (!slot.texture) glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go in top first, so texture coordinate v = 0 is the picture's top edge.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->rgba.data());
    setSampling(texture, slot);
    // The GPU has its own copy now; the texture makes its pixels again if a new context needs them.
    texture->dropPixels();
}

void GlTextures::setSampling(Texture2D* texture, Texture2D::GpuSlot& slot) {
    applySampling(texture->getFilter());
    slot.sampling = static_cast<int>(texture->getFilter());
}

void GlTextures::allocateTarget(Texture2D* target, Texture2D::GpuSlot& slot) {
    int width = target->getPixelsWide(), height = target->getPixelsHigh();
    if (width <= 0 || height <= 0) return;
    glGenTextures(1, &slot.texture);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setSampling(target, slot);
    slot.uploadedGeneration = target->generation();

    GLuint stencil = 0;
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    // Replaces the 0 that adopt stored, so that free and the destructor find the renderbuffer to
    // delete.
    slots_[&slot] = stencil;

    // Allocation can happen while another framebuffer is being drawn into, so its binding is saved
    // here and put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &slot.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("gl", "render target %dx%d is incomplete", width, height);
    GLint viewport[4] = {}, stencilMask = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 0);
    glClearStencil(0);
    // Clearing the stencil obeys the write mask, so all eight bits are opened first; new storage
    // has undefined contents until cleared. The old mask and viewport are restored afterwards,
    // while the clear values stay at zero.
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glStencilMask(static_cast<GLuint>(stencilMask));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

}  // namespace stage::gl
