// The kit's own screens in the level registry, for testers' --start.
#pragma once

namespace game {

class LevelRegistry;

// "KitDemo": the kit on one screen.
void registerKitScenes(LevelRegistry& registry);

}  // namespace game
