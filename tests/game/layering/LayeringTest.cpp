// The source tree keeps its layers: every include of the engine and the game is checked against the
// rules, and a breach names its file and line.
#include <gtest/gtest.h>

#include <filesystem>

#include "Layering.h"

namespace layering {
namespace {

// Two tests share breach(): one feeds it a fixed table of includes with known verdicts, the other
// feeds it whatever includesUnder() collects from the real tree. Both read an empty answer as
// allowed and any text as the reason for a breach. The tree is reached from STAGE_FIXTURES_DIR by
// going up two folders; lexically_normal() folds the ".." parts as text, without looking at the
// disk.
std::filesystem::path sourceRoot() { return (std::filesystem::path(STAGE_FIXTURES_DIR) / ".." / "..").lexically_normal(); }

TEST(Layering, TheRulesTellAllowedIncludesFromBreaches) {
    // Several rows come in pairs that differ in direction only: the host may include the shell,
    // but the shell may not include the host. The bare "IntroScript.h" has no folder to judge by,
    // so it passes only as a neighbour of IntroView.cpp.
    const struct {
        const char* file;
        const char* name;
        bool angled;
        bool allowed;
    } cases[] = {
        {"engine/scene/Node.cpp", "engine/base/Ref.h", false, true},
        {"engine/scene/Node.cpp", "game/core/GameState.h", false, false},
        {"engine/render/GlRenderer.cpp", "SDL.h", true, true},
        {"game/kit/NodeHelpers.cpp", "SDL.h", true, false},
        {"game/kit/NodeHelpers.cpp", "SDL_mixer.h", true, false},
        {"game/shell/MainScreen.cpp", "GL/gl.h", true, false},
        {"game/shell/MainScreen.cpp", "epoxy/gl.h", true, false},
        {"game/core/GameState.cpp", "string", true, true},
        {"game/core/SceneRatio.cpp", "game/core/GameState.h", false, true},
        {"game/core/SceneRatio.cpp", "engine/runtime/Director.h", false, true},
        {"game/core/SceneRatio.cpp", "game/kit/NodeHelpers.h", false, false},
        {"game/core/SceneRatio.cpp", "game/shell/MainScreen.h", false, false},
        {"game/kit/LevelScene.cpp", "game/core/GameState.h", false, true},
        {"game/kit/LevelScene.cpp", "game/shell/LevelScreen.h", false, false},
        {"game/kit/LevelScene.cpp", "game/levels/morning/IntroView.h", false, false},
        {"game/shell/LevelScreen.cpp", "game/kit/NodeHelpers.h", false, true},
        {"game/shell/LevelScreen.cpp", "game/levels/morning/IntroView.h", false, false},
        {"game/shell/MainScreen.cpp", "host/DesktopHost.h", false, false},
        {"game/levels/morning/IntroView.cpp", "game/kit/LevelScene.h", false, true},
        {"game/levels/morning/IntroView.cpp", "game/levels/morning/IntroScript.h", false, true},
        {"game/levels/morning/IntroView.cpp", "IntroScript.h", false, true},
        {"game/levels/morning/IntroView.cpp", "game/shell/LevelScreen.h", false, false},
        {"game/levels/classroom/ClassView.cpp", "game/levels/morning/IntroView.h", false, false},
        {"game/levels/classroom/ClassView.cpp", "game/levels/AllLevels.h", false, false},
        {"game/levels/AllLevels.cpp", "game/shell/LevelScreenScenes.h", false, true},
        {"game/levels/AllLevels.cpp", "game/levels/morning/MorningLevels.h", false, true},
        {"host/GameStart.cpp", "game/shell/LevelScreen.h", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.name);
        // The second call runs only when the expectation fails, to print the reason given for the
        // row.
        EXPECT_EQ(breach(c.file, c.name, c.angled).empty(), c.allowed) << breach(c.file, c.name, c.angled);
    }
}

TEST(Layering, NoIncludeOfTheEngineOrTheGameCrossesTheRules) {
    std::size_t checked = 0;
    for (const char* folder : {"engine", "game"})
        for (const Include& include : includesUnder(sourceRoot(), folder)) {
            ++checked;
            std::string why = breach(include.file, include.name, include.angled);
            // A non-fatal failure is placed at the offending include itself and the loop goes on,
            // so one run lists all breaches.
            if (!why.empty())
                ADD_FAILURE_AT(include.file.c_str(), include.line)
                    << include.file << ":" << include.line << ": #include " << (include.angled ? "<" : "\"")
                    << include.name << (include.angled ? ">" : "\"") << ": " << why;
        }
    // If nothing were collected, the loop above would pass without checking anything; this floor
    // turns a wrong root into a failure.
    EXPECT_GT(checked, 100u) << "the sources were not found under " << sourceRoot();
}

}  // namespace
}  // namespace layering
