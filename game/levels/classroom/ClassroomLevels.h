// The classroom levels: their numbers on the level select, and their scenes in the level registry.
#pragma once

namespace game {
class LevelRegistry;
}

namespace game::classroom {

inline constexpr int kMessageLevel = 4;
// The paper-plane game.
inline constexpr int kPlaneLevel = 5;

// The level select and the replay start each level at its first scene; testers may start the later
// scenes of a level by name.
void registerLevels(LevelRegistry& registry);

}  // namespace game::classroom
