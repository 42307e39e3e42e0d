#include "game/levels/conflict/ConflictLevels.h"

#include "game/core/GameState.h"
#include "game/core/LevelRegistry.h"
#include "game/levels/conflict/AmbulanceInnerView.h"
#include "game/levels/conflict/AmbulanceView1.h"
#include "game/levels/conflict/AmbulanceView2.h"
#include "game/levels/conflict/AmbulanceView3.h"
#include "game/levels/conflict/Fight_view.h"
#include "game/levels/conflict/Fight_view2.h"
#include "game/levels/conflict/Fight_view3.h"
#include "game/levels/conflict/HospitalView.h"
#include "game/levels/conflict/Hospital_view.h"
#include "game/levels/conflict/Teasing_view.h"
#include "game/levels/conflict/chitchat_view.h"

namespace game::conflict {

namespace {

constexpr LevelEntry kLevels[] = {
    {kTeasingLevel, &Teasing_view::createScene},
    // The replay starts at the treatment, without the arrival.
    {kHospitalLevel, &HospitalView::createScene, &Hospital_view::createScene},
    {kChitchatLevel, &chitchat_view::createScene},
};

template <class ChainScene>
stage::Scene* startChainScene() {
    whichLevel = kHospitalLevel;
    return ChainScene::createScene();
}

constexpr SceneEntry kChainScenes[] = {
    {kChainStart, &startChainScene<Fight_view>},
    {"Fight_view2", &startChainScene<Fight_view2>},
    {"Fight_view3", &startChainScene<Fight_view3>},
    {"AmbulanceView1", &startChainScene<AmbulanceView1>},
    {"AmbulanceView2", &startChainScene<AmbulanceView2>},
    {"AmbulanceView3", &startChainScene<AmbulanceView3>},
    {"AmbulanceInnerView", &startChainScene<AmbulanceInnerView>},
};

}  // namespace

void registerLevels(LevelRegistry& registry) {
    registry.addLevels(kLevels);
    registry.addScenes(kChainScenes);
}

}  // namespace game::conflict
