/*
 * Ties three level numbers to the functions that create their scenes and hands that table to the
 * level registry. The rows hold function pointers, so registering builds no scene.
 */
#include "game/levels/conflict/ConflictLevels.h"

#include "game/core/LevelRegistry.h"
#include "game/levels/conflict/HospitalView.h"
#include "game/levels/conflict/Hospital_view.h"
#include "game/levels/conflict/Teasing_view.h"
#include "game/levels/conflict/chitchat_view.h"

namespace game::conflict {

namespace {

// Only the hospital row names a second function, for its replay.
constexpr LevelEntry kLevels[] = {
    {kTeasingLevel, &Teasing_view::createScene},
    // The replay starts at the treatment, without the arrival.
    {kHospitalLevel, &HospitalView::createScene, &Hospital_view::createScene},
    {kChitchatLevel, &chitchat_view::createScene},
};

}  // namespace

void registerLevels(LevelRegistry& registry) { registry.addLevels(kLevels); }

}  // namespace game::conflict
