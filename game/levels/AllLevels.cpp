#include "game/levels/AllLevels.h"

namespace game {

// Each level folder offers one registration function taking LevelRegistry::instance(); its call
// goes here once the folder exists.
void registerAllLevels() {}

}  // namespace game
