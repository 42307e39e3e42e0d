#include "game/levels/AllLevels.h"

#include "game/kit/KitScenes.h"
#include "game/levels/morning/IntroLevel.h"
#include "game/shell/LevelScreenScenes.h"
#include "game/shell/LevelRegistry.h"

namespace game {

// Each level folder offers one registration function taking LevelRegistry::instance(); its call
// goes here once the folder exists.
void registerAllLevels() {
    LevelRegistry& registry = LevelRegistry::instance();
    registerShellScenes(registry);
    registerKitScenes(registry);
    registerIntroLevel(registry);
}

}  // namespace game
