#include "game/levels/AllLevels.h"

#include "game/levels/morning/IntroLevel.h"
#include "game/levels/morning/WakeupLevel.h"
#include "game/shell/LevelRegistry.h"
#include "game/shell/LevelScreenScenes.h"

namespace game {

// Each level folder offers one registration function taking the registry; its call goes here.
void registerAllLevels() {
    LevelRegistry& registry = LevelRegistry::instance();
    registerShellScenes(registry);
    registerWakeupLevel(registry);
    registerIntroLevel(registry);
}

}  // namespace game
