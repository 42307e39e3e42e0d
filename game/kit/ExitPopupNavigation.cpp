#include "game/kit/ExitPopupNavigation.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionFade.h"
#include "game/shell/LevelScreen.h"

namespace game {

void replaceWithLevelScreen() {
    stage::Director::getInstance()->replaceScene(stage::TransitionFade::create(0.1f, LevelScreen::createScene()));
}

}  // namespace game
