// The window (or, headless, the offscreen surface) and its OpenGL 3.3 core context with a stencil
// buffer. The program polls SDL events itself; this class only creates, swaps and sizes.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/GlContextAttributes.h"

struct SDL_Window;

namespace stage {

struct GlWindowConfig {
    std::string title = "Lisa & John";
    // Wanted size of the drawing area in pixels. A window is scaled down to fit the screen keeping
    // this aspect; a headless surface has exactly this size.
    int width = 768;
    int height = 1024;
    // No display needed: SDL's offscreen driver over EGL (Mesa's software rasteriser when there is no GPU).
    bool headless = false;
    bool vsync = true;
    GlContextAttributes attributes;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

class GlWindow {
public:
    // nullptr, with lastError() and one log line, when no window or no 3.3 core context can be made.
    static std::unique_ptr<GlWindow> create(const GlWindowConfig& config);
    static const std::string& lastError();

    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    void makeCurrent();
    // Shows what was drawn (a no-op for the eye when headless, but keeps the buffer cycle the same).
    void swap();
    // Size of the default framebuffer in pixels (larger than the window on high-density screens).
    PixelSize drawableSize() const;
    PixelSize windowSize() const;
    bool isHeadless() const { return headless_; }
    // For the program's event loop (window id, title, fullscreen).
    SDL_Window* sdlWindow() const { return window_; }
    // "llvmpipe (LLVM 15.0.6, 256 bits) | 4.5 (Core Profile) Mesa 22.3.6" and the like.
    const std::string& glDescription() const { return description_; }

private:
    GlWindow() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool headless_ = false;
    std::string description_;
};

}  // namespace stage
