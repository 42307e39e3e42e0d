// Leaving for the level select goes through the level registry: without a level select registered
// the screen stays, with one log line.
#include <gtest/gtest.h>

#include "engine/runtime/TransitionScene.h"
#include "engine/scene/Scene.h"
#include "game/core/LevelRegistry.h"
#include "game/core/SceneRatio.h"
#include "game/kit/ExitPopupNavigation.h"
#include "game/shell/LevelScreen.h"
#include "harness/GameFixture.h"
#include "harness/LogCapture.h"

namespace game::test {
namespace {

class ExitPopupNavigationTest : public GameFixture {};

TEST_F(ExitPopupNavigationTest, TheLevelSelectIsTheOneTheRegistryMakes) {
    stage::Scene* start = boot(newGameScene());
    LevelRegistry::instance().clear();
    {
        stage::test::LogCapture log("levels");
        replaceWithLevelScreen();
        advance(0.5f);
        EXPECT_EQ(runningScene(), start);
        EXPECT_EQ(log.count("no level select"), 1u);
    }
    registerShellScenes(LevelRegistry::instance());
    replaceWithLevelScreen();
    advance(0.5f);
    EXPECT_NE(dynamic_cast<LevelScreen*>(runningLayer()), nullptr);
}

}  // namespace
}  // namespace game::test
