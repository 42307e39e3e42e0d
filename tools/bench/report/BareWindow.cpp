// The floor a headless run stands on: the same offscreen SDL window and OpenGL 3.3 core context as
// lisa-john opens, one cleared frame, and nothing of the game. The replay report runs it beside
// the game to show what the driver alone costs.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>

#include "engine/platform/GlWindow.h"

int main() {
    stage::GlWindowConfig config;
    config.headless = true;
    std::unique_ptr<stage::GlWindow> window = stage::GlWindow::create(config);
    if (!window) {
        std::fprintf(stderr, "bare_window: %s\n", stage::GlWindow::lastError().c_str());
        return 1;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->swap();
    glFinish();
    window.reset();
    SDL_Quit();
    return 0;
}
