/*
 * Gathers draw commands into batches and draws them with OpenGL. submit() copies geometry into
 * shared vertex and index lists, and flush() uploads both and issues one draw call per batch.
 * Changing the target or the clipping flushes first, so queued commands are drawn under the state
 * they were submitted in. targets_ is a stack with the screen at the bottom, and each target
 * carries its own projection and clip levels. boundProgram_, boundBlend_ and boundTexture_ mirror
 * GL's bindings to skip repeated calls, so they must be reset when other code may have changed
 * those.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ProgramCache.h"

namespace stage {

namespace {

// Two position floats, four colour bytes and two texture coordinate floats: 8 + 4 + 8 = 20, with
// no padding between them.
static_assert(sizeof(Vertex) == 20, "vertices are streamed to the GPU as they are");

// Discarded fragments do not reach the stencil, so a mask takes the shape of its picture instead
// of its whole quad. A threshold of 0 drops just the fully clear pixels.
constexpr const char* kAlphaTestFragment = R"(#version 330 core
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
out vec4 fragColor;
void main() {
    vec4 color = texture(u_texture, v_texCoord) * v_color;
    if (color.a <= u_alphaThreshold) discard;
    fragColor = color;
}
)";

// Eight stencil bits: one per nesting level of clipping.
constexpr std::size_t kStencilBits = 8;

}  // namespace

GlRenderer::GlRenderer()
    : textures_(std::make_unique<gl::GlTextures>()),
      // The cache's own standard program, so that states naming it share one GL program with ours.
      defaultProgram_(ProgramCache::instance().get(ProgramCache::kDefaultProgram)),
      alphaTestProgram_(ShaderProgram::create(ShaderProgram::defaultVertexSource(), kAlphaTestFragment)) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

    // The vertex array remembers the index buffer and, for each attribute, the vertex buffer bound
    // when its pointer is set, so both buffers are bound before the pointers.
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, texCoord)));

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    // The screen is targets_[0] and is present for the renderer's whole life. This size and
    // projection hold until setDrawableSize() and beginFrame() give others.
    targets_.resize(1);
    setProjection(targets_[0], 768.0f, 1024.0f);
    targets_[0].width = 768;
    targets_[0].height = 1024;
}

GlRenderer::~GlRenderer() {
    if (previousFrameDrawn_) glDeleteSync(static_cast<GLsync>(previousFrameDrawn_));
    // These programs can be shared with ProgramCache and outlive the renderer. Emptying their
    // records lets another owner build them afresh.
    for (auto& program : compiled_) gl::deleteProgram(*program);
    textures_.reset();
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// The viewport follows when the screen is next bound, as beginFrame() does.
void GlRenderer::setDrawableSize(int width, int height) {
    targets_[0].width = std::max(1, width);
    targets_[0].height = std::max(1, height);
}

// With width 768, x = 0 maps to -1 and x = 768 to 1; y grows upwards. The new version number tells
// useProgram() that programs hold an older matrix.
void GlRenderer::setProjection(Target& target, float width, float height) {
    // Column-major orthographic map of [0, width] × [0, height] onto clip space.
    float m[16] = {2.0f / width, 0, 0, 0, 0, 2.0f / height, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    std::memcpy(target.projection, m, sizeof m);
    target.projectionVersion = nextProjectionVersion_++;
}

void GlRenderer::beginFrame(const Size& designSize, const Color4F& clearColor) {
    // Leftover commands go to the target they were submitted for, before the stack is cut back.
    flush();
    if (targets_.size() > 1) {
        Log::error("gl", "%zu render targets were not popped before the frame", targets_.size() - 1);
        targets_.resize(1);
    }
    // Someone else may have used the context since (a benchmark's baseline): forget what is bound.
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    boundProgram_ = nullptr;
    // No blend factor has this value, so the next batch sets its blend function.
    boundBlend_ = BlendFunc{0xFFFF, 0xFFFF};
    boundTexture_ = 0;
    Target& screen = targets_[0];
    screen.clips.clear();
    // Taken once per frame: a change of screenDiscarded_ during a frame waits for the next
    // beginFrame().
    screen.discard = screenDiscarded_;
    if (designSize.width > 0 && designSize.height > 0) setProjection(screen, designSize.width, designSize.height);
    bindTarget(screen);
    clearTarget(clearColor);
}

void GlRenderer::submit(const DrawCommand& command) {
    ++commands_;
    if (!command.vertices || !command.indices || command.vertexCount == 0 || command.indexCount == 0) return;
    // Vertices of all commands share one buffer, so an index past its own command's would pick up
    // another's. One bad index drops the whole command, though commands_ has counted it.
    for (std::size_t i = 0; i < command.indexCount; ++i) {
        if (command.indices[i] >= command.vertexCount) {
            Log::error("gl", "draw command index %u is past its %zu vertices", command.indices[i], command.vertexCount);
            return;
        }
    }
    // Just the last batch is tried. Joining an earlier one would draw the command beneath those
    // submitted in between.
    if (batches_.empty() || batches_.back().texture.get() != command.texture ||
        batches_.back().state.get() != command.program || batches_.back().blend != command.blend) {
        Batch batch;
        batch.texture = command.texture;
        batch.state = command.program;
        batch.blend = command.blend;
        batch.firstIndex = indices_.size();
        batches_.push_back(std::move(batch));
    }
    // Indices are rebased onto the shared list: with 100 vertices already queued, a command's 0,
    // 1, 2 become 100, 101, 102.
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), command.vertices, command.vertices + command.vertexCount);
    std::size_t start = indices_.size();
    indices_.resize(start + command.indexCount);
    for (std::size_t i = 0; i < command.indexCount; ++i) indices_[start + i] = base + command.indices[i];
    batches_.back().indexCount += command.indexCount;
}

// Non-null while the innermost clip level is still drawing its mask. The pointer goes stale when
// the clips or targets change.
const GlRenderer::ClipLevel* GlRenderer::currentMask() const {
    const Target& target = targets_.back();
    return !target.clips.empty() && target.clips.back().masking ? &target.clips.back() : nullptr;
}

ShaderProgram* GlRenderer::programFor(ProgramState* state, const ClipLevel* mask) {
    // While masking, the alpha test program takes the place of the state's own. At a threshold of
    // 1 or more nothing is tested and whole quads mark the stencil.
    if (mask && mask->alphaThreshold < 1.0f) {
        if (gl::ensureCompiled(*alphaTestProgram_, this)) return alphaTestProgram_.get();
    }
    ShaderProgram* custom = state ? state->program() : nullptr;
    for (ShaderProgram* program : {custom, defaultProgram_.get()}) {
        if (!program) continue;
        // Read before ensureCompiled() sets the owner, so that a newly built program is listed
        // once for deletion.
        bool fresh = program->gpu().owner != this;
        if (gl::ensureCompiled(*program, this)) {
            if (fresh) compiled_.emplace_back(program);
            return program;
        }
    }
    return nullptr;
}

void GlRenderer::useProgram(ShaderProgram* program, const Target& target, const ClipLevel* mask) {
    if (program != boundProgram_) {
        glUseProgram(program->gpu().program);
        boundProgram_ = program;
    }
    // GL keeps uniforms per program, so the matrix is sent just when this program last saw another
    // version. Returning to the same target with a program unused in between sends nothing.
    if (program->gpu().projectionVersion != target.projectionVersion) {
        glUniformMatrix4fv(gl::uniformLocation(*program, "u_projection"), 1, GL_FALSE, target.projection);
        program->gpu().projectionVersion = target.projectionVersion;
    }
    if (program == alphaTestProgram_.get() && mask)
        glUniform1f(gl::uniformLocation(*program, "u_alphaThreshold"), mask->alphaThreshold);
}

void GlRenderer::flush() {
    if (batches_.empty()) return;
    // A discarded target still consumes its batches, so nothing queued for it leaks into the next
    // target.
    if (targets_.back().discard) {
        swallowBatches();
        return;
    }
    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array, and glBufferData below acts on
    // whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    auto vertexBytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, nullptr, GL_STREAM_DRAW);  // orphan the last frame's data
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, vertices_.data());
    auto indexBytes = static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, indices_.data());

    const Target& target = targets_.back();
    const ClipLevel* mask = currentMask();
    for (const Batch& batch : batches_) {
        ShaderProgram* program = programFor(batch.state.get(), mask);
        if (!program) continue;
        useProgram(program, target, mask);
        // Skipped when a fallback or the alpha test program stands in. The values are read now,
        // not at submit(), so a state changed in between applies its latest values to the whole
        // batch.
        if (batch.state && program == batch.state->program()) {
            gl::GlUniformSetter setter(*program);
            batch.state->applyUniforms(setter);
        }
        GLuint texture = textures_->textureFor(batch.texture.get());
        if (texture != boundTexture_) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture_ = texture;
        }
        if (batch.blend != boundBlend_) {
            glBlendFunc(batch.blend.src, batch.blend.dst);
            boundBlend_ = batch.blend;
        }
        // The last argument is a byte offset into the index buffer: a batch starting at index 6
        // begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        ++batchesDrawn_;
    }
    // clear() keeps the vectors' capacity, so later frames can fill them without allocating again.
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

void GlRenderer::swallowBatches() {
    // Uploads and program builds happen when and in the order they would have, with the same log
    // lines, and a later frame that is drawn finds them done; only the drawing is left out.
    const ClipLevel* mask = currentMask();
    for (const Batch& batch : batches_) {
        programFor(batch.state.get(), mask);
        textures_->textureFor(batch.texture.get());
    }
    boundTexture_ = 0;  // an upload binds its texture
    batches_.clear();
    vertices_.clear();
    indices_.clear();
}

void GlRenderer::endFrame() {
    // Flushed before the counters are copied, so the frame's last batches are included.
    flush();
    lastCommands_ = commands_;
    lastBatches_ = batchesDrawn_;
    commands_ = batchesDrawn_ = 0;
}

void GlRenderer::paceFrames() {
    flush();
    // One frame may be drawn while the next is made, no more.
    GLsync thisFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (auto* previous = static_cast<GLsync>(previousFrameDrawn_)) {
        // Waits for the fence of the previous call, not for the one just made; the first call has
        // none and does not wait. The flush bit makes sure the awaited fence is on its way to the
        // GPU, as the wait has no timeout.
        glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
        glDeleteSync(previous);
    }
    previousFrameDrawn_ = thisFrame;
}

void GlRenderer::bindTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    applyStencil(target);
}

void GlRenderer::applyStencil(const Target& target) {
    // Bit 0 marks a level nested too deep to get a stencil bit; its drawing is not clipped at all.
    if (target.clips.empty() || target.clips.back().bit == 0) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        return;
    }
    const ClipLevel& level = target.clips.back();
    glEnable(GL_STENCIL_TEST);
    // Mask drawing leaves the colours alone and sets this level's bit wherever a fragment
    // survives. The write mask protects the bits of enclosing levels.
    if (level.masking) {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(level.bit);
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(level.bit), level.bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        // This level's bit and every enclosing level's must match what each asked for.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0);
        // For a third level bit is 4 and the compare mask 4 | 3 = 7. If the second level is
        // inverted, ref is 5: a pixel shows where bits 1 and 4 are set and bit 2 is clear.
        glStencilFunc(GL_EQUAL, static_cast<GLint>(level.ref), level.bit | (level.bit - 1));
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void GlRenderer::pushRenderTarget(Texture2D* target) {
    flush();
    Target pushed;
    pushed.framebuffer = textures_->framebufferFor(target);
    boundTexture_ = 0;  // making a target binds its texture
    // A target without a framebuffer is pushed all the same, so the matching pop stays balanced
    // and the drawing between them is swallowed.
    pushed.discard = pushed.framebuffer == 0;
    pushed.width = target ? std::max(1, target->getPixelsWide()) : 1;
    pushed.height = target ? std::max(1, target->getPixelsHigh()) : 1;
    setProjection(pushed, static_cast<float>(pushed.width), static_cast<float>(pushed.height));
    targets_.push_back(std::move(pushed));
    bindTarget(targets_.back());
}

void GlRenderer::popRenderTarget() {
    flush();
    // The screen must stay on the stack: other methods use targets_[0] and targets_.back()
    // unchecked.
    if (targets_.size() <= 1) {
        Log::error("gl", "render target popped with none pushed");
        return;
    }
    targets_.pop_back();
    // Brings back the viewport and also the clipping that was active on this target before the
    // push.
    bindTarget(targets_.back());
}

void GlRenderer::clearTarget(const Color4F& color) {
    flush();
    if (targets_.back().discard) return;
    // The stencil needs no clearing: each clip level clears its own bit before it marks it.
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the colour mask, which is shut while a clip mask is drawn; applyStencil()
    // shuts it again if needed. The stencil test does not limit a clear, so clipped areas are
    // cleared too.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    applyStencil(targets_.back());
}

// Opens a clip level. The order is beginClipMask(), the mask's drawing, beginClipContent(), the
// clipped drawing, endClip(); levels nest per target.
void GlRenderer::beginClipMask(float alphaThreshold, bool inverted) {
    flush();
    Target& target = targets_.back();
    ClipLevel level;
    level.alphaThreshold = alphaThreshold;
    if (target.clips.size() < kStencilBits && (target.clips.empty() || target.clips.back().bit != 0)) {
        level.bit = 1u << target.clips.size();
        // ref is the stencil value content must match, built on the enclosing level's. Inside a
        // plain first level (ref 1), a second has bit 2 and ref 3, or ref 1 when inverted.
        uint32_t enclosing = target.clips.empty() ? 0 : target.clips.back().ref;
        level.ref = enclosing | (inverted ? 0 : level.bit);
        // Start this level's bit from nothing everywhere.
        if (!target.discard) {
            // The write mask limits the clear to this bit, so enclosing levels keep their marks.
            glStencilMask(level.bit);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
    } else {
        Log::warning("gl", "clipping nested deeper than %zu levels draws unclipped", kStencilBits);
    }
    // Levels too deep are pushed as well, so that each endClip() removes its own level.
    target.clips.push_back(level);
    applyStencil(target);
}

void GlRenderer::beginClipContent() {
    // The queued mask shapes must reach the stencil before masking is switched off.
    flush();
    Target& target = targets_.back();
    if (target.clips.empty()) return;
    target.clips.back().masking = false;
    applyStencil(target);
}

void GlRenderer::endClip() {
    flush();
    Target& target = targets_.back();
    if (target.clips.empty()) return;
    // The level's bit stays in the stencil; the enclosing test ignores it, and the next level to
    // use it clears it first.
    target.clips.pop_back();
    applyStencil(target);
}

// Reads from whichever framebuffer the caller has bound for reading.
std::optional<Image> GlRenderer::readBound(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.premultiplied = true;
    std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // GL returns the bottom row first and the picture wants the top one: at height 3, row 0 is
    // copied from GL's row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(image.rgba.data() + row * static_cast<std::size_t>(y),
                    bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y), row);
    return image;
}

std::optional<Image> GlRenderer::readRenderTarget(Texture2D* target) {
    flush();
    GLuint framebuffer = textures_->framebufferFor(target);
    boundTexture_ = 0;
    if (!framebuffer) return std::nullopt;
    // Everything queued for the texture (a clear after a frame that showed it) is done before it is
    // read: otherwise the driver may hand back its pixels from before.
    glFinish();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    auto image = readBound(target->getPixelsWide(), target->getPixelsHigh());
    // bindTarget() binds for drawing and reading alike, so reading is pointed back at the current
    // target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.back().framebuffer);
    return image;
}

std::optional<Image> GlRenderer::readFramebuffer() {
    flush();
    // Reads the screen even while a texture target is pushed. In a double-buffered window this is
    // the back buffer, so it has to be read before the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    auto image = readBound(targets_[0].width, targets_[0].height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, targets_.back().framebuffer);
    return image;
}

}  // namespace stage
