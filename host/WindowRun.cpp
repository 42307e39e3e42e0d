/*
 * Runs the game in a window in real time. Each pass of the loop drains the SDL events, tests the
 * stop conditions and then gives the measured time since the last pass to the frame driver.
 * WindowEvents turns the left mouse button and Escape into touches and the back key through the
 * run's TouchInput, and tells the application when the window is minimised or comes back. The run
 * must carry a window, because a size change dereferences it.
 */
#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/runtime/Director.h"
#include "host/CommandLine.h"
#include "host/FrameDriver.h"
#include "host/ReplayPlayer.h"
#include "host/RunLoops.h"
#include "host/TouchInput.h"

namespace host {

namespace {

// A minimised window draws nothing worth the processor; its frames still run, slowly.
constexpr Uint32 kMinimisedFrameMs = 50;

class WindowEvents {
public:
    explicit WindowEvents(RunContext& run) : run_(run) {}

    // False once the window is closed.
    bool poll() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Quitting returns at once; events still queued behind it are not handled.
            if (event.type == SDL_QUIT) return false;
            handle(event);
        }
        return true;
    }
    bool minimised() const { return minimised_; }

private:
    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_WINDOWEVENT: window(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                held_ = true;
                run_.input.viewTouch(TouchPhase::Down, at(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Motion counts as a touch only between a press and its release, so plain hovering
                // never reaches the game.
                if (held_) run_.input.viewTouch(TouchPhase::Move, at(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release with no recorded press is dropped, so each Up sent from here follows a
                // Down.
                if (event.button.button != SDL_BUTTON_LEFT || !held_) break;
                held_ = false;
                run_.input.viewTouch(TouchPhase::Up, at(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
                // SDL repeats key-down events while a key is held; only the first counts as a
                // press.
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) run_.input.backPressed();
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) run_.input.backReleased();
                break;
            default: break;
        }
    }

    void window(const SDL_WindowEvent& event) {
        stage::Application* app = stage::Application::instance();
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                if (minimised_) break;
                minimised_ = true;
                if (app) app->applicationDidEnterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                // Restored and shown can both follow one minimise, and shown also comes when a
                // window first opens. The flag lets the foreground call through once, and only
                // after a background call.
                if (!minimised_) break;
                minimised_ = false;
                if (app) app->applicationWillEnterForeground();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: fitDirectorToWindow(*run_.window); break;
            default: break;
        }
    }

    static stage::Vec2 at(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

    RunContext& run_;
    bool held_ = false;
    bool minimised_ = false;
};

}  // namespace

// Mouse positions come in window units, so the director's frame uses the window size, while the
// renderer needs real pixels. On a high-density display an 800x600 window may have a 1600x1200
// drawable. With no renderer, or one of another kind, the cast gives null and only the frame is
// set.
void fitDirectorToWindow(const stage::GlWindow& window) {
    stage::PixelSize size = window.windowSize();
    stage::Director::getInstance()->setFrameSize(static_cast<float>(size.width), static_cast<float>(size.height));
    if (auto* renderer = dynamic_cast<stage::GlRenderer*>(stage::Director::getInstance()->getRenderer())) {
        stage::PixelSize drawable = window.drawableSize();
        renderer->setDrawableSize(drawable.width, drawable.height);
    }
}

void runWindow(RunContext& run) {
    WindowEvents events(run);
    stage::Director* director = stage::Director::getInstance();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (events.poll() && !director->hasEnded() && !runShouldStop(run)) {
        // Tested before the frame, so a limit already reached runs no further frame.
        if (run.options.until && run.driver.now() >= *run.options.until) break;
        if (run.player && run.player->failed()) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // The director clamps long frames itself.
        float dt = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        run.driver.frame(dt);
        if (events.minimised()) SDL_Delay(kMinimisedFrameMs);
    }
}

}  // namespace host
