/*
 * Registers level 1 with the registry, giving the wake-up scene for both of the scenes addLevel
 * takes.
 */
#include "game/levels/morning/WakeupLevel.h"

#include "game/levels/morning/Wakeup_View.h"
#include "game/shell/LevelRegistry.h"

namespace game {

namespace {
constexpr int kWakeupLevel = 1;
}

void registerWakeupLevel(LevelRegistry& registry) {
    registry.addLevel(kWakeupLevel, &Wakeup_View::createScene, &Wakeup_View::createScene);
}

}  // namespace game
