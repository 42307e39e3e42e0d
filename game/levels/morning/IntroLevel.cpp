/*
 * Registers level 3 with two callbacks; the scene is built inside them, not at registration.
 */
#include "game/levels/morning/IntroLevel.h"

#include "game/levels/morning/IntroView.h"
#include "game/shell/LevelRegistry.h"

namespace game {

void registerIntroLevel(LevelRegistry& registry) {
    registry.addLevel(3, [] { return IntroView::createScene(); }, [] { return IntroView::createScene(); });
}

}  // namespace game
