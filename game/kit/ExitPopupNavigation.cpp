#include "game/kit/ExitPopupNavigation.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionFade.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/SceneRatio.h"

namespace game {

void replaceWithLevelScreen() {
    stage::TransitionFade* fade = stage::TransitionFade::create(0.1f, LevelScreen::createScene());
    // Squashed and banded like every scene of the game while it draws the two.
    prepareScene(fade);
    stage::Director::getInstance()->replaceScene(fade);
}

}  // namespace game
