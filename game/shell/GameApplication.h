// The game's application object: start-up once the window exists, and the app going to the
// background and coming back.
#pragma once

#include <functional>

#include "engine/platform/Application.h"

namespace stage {
class Scene;
}

namespace game {

class GameApplication : public stage::Application {
public:
    using FirstScene = std::function<stage::Scene*()>;

    struct ContextAttributes {
        int redBits = 8;
        int greenBits = 8;
        int blueBits = 8;
        int alphaBits = 8;
        int depthBits = 24;
        int stencilBits = 8;
        int samples = 0;
    };

    // What the window's drawing surface needs.
    static ContextAttributes glContextAttributes() { return {}; }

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
