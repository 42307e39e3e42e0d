#include "game/shell/LevelScreenScenes.h"

#include "game/core/LevelRegistry.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MoreGamesScreen.h"

namespace game {

void registerShellScenes(LevelRegistry& registry) {
    // Testers start level playthroughs here, on the screen a child picks a level from.
    registry.addScene(kLevelSelectScene, [] { return LevelScreen::createScene(); });
    registry.addScene("LoadingScreen", [] { return LoadingScreen::createScene(); });
    registry.addScene("MoreGamesScreen", [] { return MoreGamesScreen::createScene(); });
}

}  // namespace game
