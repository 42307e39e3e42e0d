// The game's application object: start-up once the window exists, and the app going to the
// background and coming back.
#pragma once

#include <functional>

#include "engine/platform/Application.h"
#include "engine/platform/GlContextAttributes.h"

namespace stage {
class Scene;
}

namespace game {

class GameApplication : public stage::Application {
public:
    using FirstScene = std::function<stage::Scene*()>;

    // What the window's drawing surface is made with: 8 bits a colour, depth 24, stencil 8, no
    // multisampling. The host asks for it before the window exists.
    static stage::GlContextAttributes glContextAttributes();

    // The scene start-up runs first; without one it is the splash screen (tests set their own).
    void setFirstScene(FirstScene firstScene) { firstScene_ = std::move(firstScene); }

    // Clears the skeleton cache's stored flags, stores the start-up values, sets the device class,
    // silences the music, sets up the director and runs the first scene. Once per process.
    bool applicationDidFinishLaunching() override;
    // Pauses the director and the effects and mutes both volumes.
    void applicationDidEnterBackground() override;
    // Resumes them and brings back each volume whose switch (music, effects) is on.
    void applicationWillEnterForeground() override;

private:
    FirstScene firstScene_;
};

// The program's start: creates the one application object, destroying any earlier one.
GameApplication& startGameApplication();

}  // namespace game
