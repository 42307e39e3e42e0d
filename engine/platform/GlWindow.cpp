#include "engine/platform/GlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "engine/base/Log.h"

// GL entry points come from libepoxy, which asks whichever of GLX or EGL owns the current context;
// under SDL's offscreen driver that is EGL, so the same calls work with and without a display.

namespace stage {

namespace {

std::string& errorText() {
    static std::string text;
    return text;
}

std::unique_ptr<GlWindow> fail(const std::string& what) {
    errorText() = what + ": " + SDL_GetError();
    Log::error("gl", "%s", errorText().c_str());
    return nullptr;
}

// Largest size of the wanted aspect that fits the usable area of the first display.
PixelSize fitToScreen(int width, int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
    float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(width),
                            static_cast<float>(usable.h) / static_cast<float>(height)});
    return {std::max(1, static_cast<int>(static_cast<float>(width) * scale)),
            std::max(1, static_cast<int>(static_cast<float>(height) * scale))};
}

void requestContext(const GlContextAttributes& wanted) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, wanted.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, wanted.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, wanted.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, wanted.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, wanted.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, wanted.depthBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, wanted.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, wanted.samples > 0 ? wanted.samples : 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

const std::string& GlWindow::lastError() { return errorText(); }

std::unique_ptr<GlWindow> GlWindow::create(const GlWindowConfig& config) {
    if (config.width <= 0 || config.height <= 0) {
        SDL_SetError("size %dx%d", config.width, config.height);
        return fail("bad window size");
    }
    // The driver is chosen when video starts; an already running video subsystem keeps its own.
    if (config.headless && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start video");

    std::unique_ptr<GlWindow> window(new GlWindow());
    window->headless_ = config.headless;
    requestContext(config.attributes);

    PixelSize size = config.headless ? PixelSize{config.width, config.height} : fitToScreen(config.width, config.height);
    Uint32 flags = SDL_WINDOW_OPENGL | (config.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_ALLOW_HIGHDPI);
    window->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.width, size.height, flags);
    if (!window->window_) return fail("cannot open a window");

    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) return fail("cannot create an OpenGL 3.3 core context");
    if (epoxy_gl_version() < 33) {
        SDL_SetError("version %d.%d", epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return fail("OpenGL 3.3 is needed");
    }
    SDL_GL_SetSwapInterval(config.vsync && !config.headless ? 1 : 0);

    auto text = [](GLenum name) {
        const GLubyte* s = glGetString(name);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    window->description_ = text(GL_RENDERER) + " | " + text(GL_VERSION);
    Log::info("gl", "%s on %s", window->description_.c_str(), SDL_GetCurrentVideoDriver());
    return window;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::makeCurrent() { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }

void GlWindow::swap() {
    SDL_GL_SwapWindow(window_);
    // An offscreen surface's swap hands nothing to the driver: without a flush the software
    // rasteriser keeps queuing frames, and their buffers, without end.
    glFlush();
}

PixelSize GlWindow::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

PixelSize GlWindow::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

}  // namespace stage
