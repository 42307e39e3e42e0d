// Fills the level registry with every level folder's scenes. The program calls it once at start-up,
// before the first scene.
#pragma once

namespace game {

void registerAllLevels();

}  // namespace game
