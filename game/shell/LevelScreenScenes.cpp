#include "game/shell/LevelScreenScenes.h"

#include "game/shell/LevelRegistry.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/MoreGamesScreen.h"

namespace game {

void registerShellScenes(LevelRegistry& registry) {
    registry.addScene("LoadingScreen", [] { return LoadingScreen::createScene(); });
    registry.addScene("MoreGamesScreen", [] { return MoreGamesScreen::createScene(); });
}

}  // namespace game
