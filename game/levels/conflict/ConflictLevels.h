// The conflict and care levels: their numbers on the level select, and their scenes in the level
// registry.
#pragma once

namespace game {
class LevelRegistry;
}

namespace game::conflict {

// Level 7: the hospital. Its button on the level select is parked outside the window.
inline constexpr int kHospitalLevel = 7;

void registerLevels(LevelRegistry& registry);

}  // namespace game::conflict
