// The morning levels: their numbers on the level select, and their scenes in the level registry.
#pragma once

namespace game {
class LevelRegistry;
}

namespace game::morning {

inline constexpr int kWakeupLevel = 1;
inline constexpr int kBathLevel = 2;
inline constexpr int kIntroLevel = 3;

// The level select and the replay start each level at its first scene; the get-ready scene, which
// only the bath leads to, can be started by name.
void registerLevels(LevelRegistry& registry);

}  // namespace game::morning
