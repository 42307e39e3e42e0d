// The conflict and care levels: their numbers on the level select, and their scenes in the level
// registry.
#pragma once

namespace game {
class LevelRegistry;
}

namespace game::conflict {

inline constexpr int kTeasingLevel = 6;
// Level 7: the hospital. Its button on the level select is parked outside the window.
inline constexpr int kHospitalLevel = 7;
inline constexpr int kChitchatLevel = 8;

// The level select and the replay start each level at its first scene.

void registerLevels(LevelRegistry& registry);

}  // namespace game::conflict
