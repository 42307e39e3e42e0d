#include "game/kit/ExitPopupNavigation.h"

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionFade.h"
#include "game/core/LevelRegistry.h"
#include "game/core/SceneRatio.h"

namespace game {

void replaceWithLevelScreen() {
    stage::Scene* levelSelect = LevelRegistry::instance().makeScene(kLevelSelectScene);
    if (!levelSelect) {
        stage::Log::warning("levels", "no level select registered: the screen stays");
        return;
    }
    stage::TransitionFade* fade = stage::TransitionFade::create(0.1f, levelSelect);
    // Squashed and banded like every scene of the game while it draws the two.
    prepareScene(fade);
    stage::Director::getInstance()->replaceScene(fade);
}

}  // namespace game
