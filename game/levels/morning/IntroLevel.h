// Level 3 in the level registry: the level select and the level-complete popup's replay both open
// the introduction dialogue.
#pragma once

namespace game {

class LevelRegistry;

void registerIntroLevel(LevelRegistry& registry);

}  // namespace game
