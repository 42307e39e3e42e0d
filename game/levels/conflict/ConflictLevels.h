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

// The fight and ambulance chain, which nothing in the game starts: testers start its scenes by
// class name, this one first. A start sets the hospital's level, whose replay the chain's closing
// popup offers.
inline constexpr const char* kChainStart = "Fight_view";

// The level select and the replay start each level at its first scene.

void registerLevels(LevelRegistry& registry);

}  // namespace game::conflict
