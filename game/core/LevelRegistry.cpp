/*
 * Keeps two maps of factories, levels by number and scenes by class name, and builds a scene from
 * them on request. The table functions hand their rows to the single-entry ones, so a row passes
 * the same checks either way. Because an empty factory is refused or replaced before storing, the
 * make functions call what they find without testing it. An unknown key gives nullptr and adds no
 * entry.
 */
#include "game/core/LevelRegistry.h"

#include "engine/base/Log.h"

namespace game {

LevelRegistry& LevelRegistry::instance() {
    static LevelRegistry registry;
    return registry;
}

void LevelRegistry::addLevel(int level, SceneFactory firstScene, SceneFactory replayScene) {
    if (level < kFirstLevel || level > kLastLevel || !firstScene) {
        stage::Log::warning("levels", "level %d not registered: no such level or no scene", level);
        return;
    }
    // Must come before the next line, which moves firstScene out and would leave nothing to copy.
    if (!replayScene) replayScene = firstScene;
    // Registering a level again replaces both of its factories.
    levels_[level] = Level{std::move(firstScene), std::move(replayScene)};
}

void LevelRegistry::addScene(const std::string& className, SceneFactory factory) {
    if (className.empty() || !factory) {
        stage::Log::warning("levels", "scene \"%s\" not registered: no name or no factory", className.c_str());
        return;
    }
    scenes_[className] = std::move(factory);
}

// A null function pointer in a row turns into an empty SceneFactory, which addLevel recognises as
// missing.
void LevelRegistry::addLevels(std::span<const LevelEntry> levels) {
    for (const LevelEntry& entry : levels)
        addLevel(entry.level, entry.firstScene, entry.replayScene ? SceneFactory(entry.replayScene) : SceneFactory());
}

void LevelRegistry::addScenes(std::span<const SceneEntry> scenes) {
    for (const SceneEntry& entry : scenes) addScene(entry.className, entry.factory);
}

bool LevelRegistry::hasLevel(int level) const { return levels_.count(level) > 0; }

stage::Scene* LevelRegistry::makeFirstScene(int level) const {
    auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : found->second.firstScene();
}

stage::Scene* LevelRegistry::makeReplayScene(int level) const {
    auto found = levels_.find(level);
    return found == levels_.end() ? nullptr : found->second.replayScene();
}

stage::Scene* LevelRegistry::makeScene(const std::string& className) const {
    auto found = scenes_.find(className);
    return found == scenes_.end() ? nullptr : found->second();
}

std::vector<std::string> LevelRegistry::sceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    // The map is ordered, so the names come out sorted.
    for (const auto& entry : scenes_) names.push_back(entry.first);
    return names;
}

void LevelRegistry::clear() {
    levels_.clear();
    scenes_.clear();
}

}  // namespace game
