// Level 1's entry in the level registry: the level select and the replay both start the wake-up scene.
#pragma once

namespace game {

class LevelRegistry;

void registerWakeupLevel(LevelRegistry& registry);

}  // namespace game
