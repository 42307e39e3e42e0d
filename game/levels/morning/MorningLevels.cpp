/*
 * Fills the level registry from two constant tables: the first scene of each level by number, and
 * one scene by name. The tables hold function pointers, so registering builds no scene.
 */
#include "game/levels/morning/MorningLevels.h"

#include "game/core/LevelRegistry.h"
#include "game/levels/morning/Bath_view2.h"
#include "game/levels/morning/Get_ready.h"
#include "game/levels/morning/IntroView.h"
#include "game/levels/morning/Wakeup_View.h"

namespace game::morning {

namespace {

constexpr LevelEntry kLevels[] = {
    {kWakeupLevel, &Wakeup_View::createScene},
    {kBathLevel, &Bath_view2::createScene},
    {kIntroLevel, &IntroView::createScene},
};

constexpr SceneEntry kScenes[] = {
    {"Get_ready", &Get_ready::createScene},
};

}  // namespace

void registerLevels(LevelRegistry& registry) {
    registry.addLevels(kLevels);
    registry.addScenes(kScenes);
}

}  // namespace game::morning
