// Where the levels' first scenes are found: the level select, the level-complete popup's replay and
// the program's --level and --start ask here, so the shell never includes a level and the kit reaches
// the level select without including the shell. Each folder fills it at start-up (registerAllLevels);
// a level not built yet is simply absent.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace stage {
class Scene;
}

namespace game {

using SceneFactory = std::function<stage::Scene*()>;
// A plain factory, so that a folder can list its scenes in a constexpr table.
using SceneMaker = stage::Scene* (*)();

// The scene class of the level select, which the shell registers and the popups leave for.
inline constexpr const char* kLevelSelectScene = "LevelScreen";

// A row of a level folder's table: a level of the level select and the scene it starts, with the
// scene its replay starts where that differs.
struct LevelEntry {
    int level = 0;
    SceneMaker firstScene = nullptr;
    SceneMaker replayScene = nullptr;  // nullptr: the first scene again
};

// A scene class testers start by name (--start).
struct SceneEntry {
    const char* className = "";
    SceneMaker factory = nullptr;
};

class LevelRegistry {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 13;

    static LevelRegistry& instance();

    // The scene the level select starts and the one the replay starts; they differ only where a
    // level's opening is not replayed (level 7). Without a replay factory the replay uses the first.
    // A level outside 1..13 or without a factory is refused with a log line.
    void addLevel(int level, SceneFactory firstScene, SceneFactory replayScene = {});
    // A scene class by its name, for testers who start a scene no button reaches.
    void addScene(const std::string& className, SceneFactory factory);
    // A folder's tables, row by row as above.
    void addLevels(std::span<const LevelEntry> levels);
    void addScenes(std::span<const SceneEntry> scenes);

    bool hasLevel(int level) const;
    // A fresh scene, or nullptr when nothing is registered under that level or name.
    stage::Scene* makeFirstScene(int level) const;
    stage::Scene* makeReplayScene(int level) const;
    stage::Scene* makeScene(const std::string& className) const;
    std::vector<std::string> sceneNames() const;

    // Forgets everything (tests).
    void clear();

private:
    struct Level {
        SceneFactory firstScene;
        SceneFactory replayScene;
    };

    std::map<int, Level> levels_;
    std::map<std::string, SceneFactory> scenes_;
};

}  // namespace game
