/*
 * Pairs each makeover level number with the function that creates its scene, and hands the whole
 * table to the registry.
 */
#include "game/levels/makeover/MakeoverLevels.h"

#include "game/core/LevelRegistry.h"
#include "game/levels/makeover/SpaView.h"
#include "game/levels/makeover/Makeup_View.h"

namespace game::makeover {

namespace {

constexpr LevelEntry kLevels[] = {
    {kSpaLevel, &SpaView::createScene},
    {kMakeupLevel, &Makeup_View::createScene},
};

}  // namespace

void registerLevels(LevelRegistry& registry) { registry.addLevels(kLevels); }

}  // namespace game::makeover
