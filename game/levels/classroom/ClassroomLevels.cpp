#include "game/levels/classroom/ClassroomLevels.h"

#include "game/core/LevelRegistry.h"
#include "game/levels/classroom/BasketBall.h"
#include "game/levels/classroom/ClassView.h"
#include "game/levels/classroom/Class_Outside.h"
#include "game/levels/classroom/plane_throw.h"

namespace game::classroom {

namespace {

constexpr LevelEntry kLevels[] = {
    {kMessageLevel, &ClassView::createScene},
    // The paper-plane game has no level-complete popup; a replay would start it afresh.
    {kPlaneLevel, &plane_throw::createScene},
};

constexpr SceneEntry kScenes[] = {
    {"Class_Outside", &Class_Outside::createScene},
    {"BasketBall", &BasketBall::createScene},
};

}  // namespace

void registerLevels(LevelRegistry& registry) {
    registry.addLevels(kLevels);
    registry.addScenes(kScenes);
}

}  // namespace game::classroom
