#include "game/levels/AllLevels.h"

#include "game/core/LevelRegistry.h"
#include "game/levels/classroom/ClassroomLevels.h"
#include "game/levels/conflict/ConflictLevels.h"
#include "game/levels/makeover/MakeoverLevels.h"
#include "game/levels/morning/MorningLevels.h"
#include "game/shell/LevelScreenScenes.h"

namespace game {

// One line per folder: each lists its own levels and scenes. The only file of the levels that may
// include the shell.
void registerAllLevels() {
    LevelRegistry& registry = LevelRegistry::instance();
    registerShellScenes(registry);
    morning::registerLevels(registry);
    conflict::registerLevels(registry);
    makeover::registerLevels(registry);
    classroom::registerLevels(registry);
}

}  // namespace game
