// The makeover levels: their numbers on the level select, and their scenes in the level registry.
#pragma once

namespace game {
class LevelRegistry;
}

namespace game::makeover {

// The spa; its button on the level select is parked outside the window.
inline constexpr int kSpaLevel = 9;
inline constexpr int kMakeupLevel = 10;

// The level select and the replay start each level at its first scene.
void registerLevels(LevelRegistry& registry);

}  // namespace game::makeover
