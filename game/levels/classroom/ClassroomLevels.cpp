#include "game/levels/classroom/ClassroomLevels.h"

#include "game/core/LevelRegistry.h"
#include "game/levels/classroom/plane_throw.h"

namespace game::classroom {

namespace {

constexpr LevelEntry kLevels[] = {
    // The paper-plane game has no level-complete popup; a replay would start it afresh.
    {kPlaneLevel, &plane_throw::createScene},
};

}  // namespace

void registerLevels(LevelRegistry& registry) { registry.addLevels(kLevels); }

}  // namespace game::classroom
