// The shell's screens that no button reaches, in the level registry for testers' --start:
// "LoadingScreen" and "MoreGamesScreen".
#pragma once

namespace game {

class LevelRegistry;

void registerShellScenes(LevelRegistry& registry);

}  // namespace game
