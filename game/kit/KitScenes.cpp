/*
 * Registers a function rather than a scene, so each call builds a new one.
 */
#include "game/kit/KitScenes.h"

#include "game/kit/KitDemo.h"
#include "game/shell/LevelRegistry.h"

namespace game {

void registerKitScenes(LevelRegistry& registry) { registry.addScene("KitDemo", [] { return KitDemo::createScene(); }); }

}  // namespace game
