/*
 * Connects the command line to the game's start. The level registry must be filled by
 * registerLevels before checkRequestedStart can judge a requested level or class; then launchGame
 * starts the game, and goWhereAsked makes the jump.
 */
#include "host/GameStart.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "game/levels/AllLevels.h"
#include "game/shell/GameApplication.h"
#include "game/core/LevelRegistry.h"
#include "game/shell/LevelScreen.h"
#include "host/CommandLine.h"

namespace host {

namespace {

// Puts the comma only before later names: "1" and "3" give "1, 3", and an empty list gives "none".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

std::string registeredLevels() {
    std::vector<std::string> levels;
    const game::LevelRegistry& registry = game::LevelRegistry::instance();
    for (int level = game::LevelRegistry::kFirstLevel; level <= game::LevelRegistry::kLastLevel; ++level)
        if (registry.hasLevel(level)) levels.push_back(std::to_string(level));
    return joined(levels);
}

// The level select's own way into a level, so a tester's jump sets what a tap there would.
void goToLevel(int level) { game::LevelScreen::Navigation(level); }

}  // namespace

stage::GlWindowConfig windowConfigFor(const Options& options) {
    stage::GlWindowConfig config;
    config.width = options.windowWidth;
    config.height = options.windowHeight;
    config.headless = options.headless;
    config.attributes = game::GameApplication::glContextAttributes();
    return config;
}

void registerLevels() { game::registerAllLevels(); }

std::string checkRequestedStart(const Options& options) {
    const game::LevelRegistry& registry = game::LevelRegistry::instance();
    // The command line has checked only the range; a level within it may still be unregistered.
    if (options.level && !registry.hasLevel(*options.level))
        return "level " + std::to_string(*options.level) + " is not in this build (levels: " + registeredLevels() + ")";
    if (!options.startClass.empty()) {
        std::vector<std::string> names = registry.sceneNames();
        // The error lists every registered class, so the user can pick a right one.
        if (std::find(names.begin(), names.end(), options.startClass) == names.end())
            return "no scene class \"" + options.startClass + "\" is registered (classes: " + joined(names) + ")";
    }
    return {};
}

void launchGame() { game::startGameApplication().applicationDidFinishLaunching(); }

// Does no checks of its own and relies on checkRequestedStart having passed. With neither option
// set, the game stays in its own first scene; a level would win over a class, though
// parseCommandLine refuses the pair.
void goWhereAsked(const Options& options) {
    if (options.level) goToLevel(*options.level);
    else if (!options.startClass.empty())
        stage::Director::getInstance()->replaceScene(game::LevelRegistry::instance().makeScene(options.startClass));
}

}  // namespace host
