// The fight and ambulance chain as a child plays it: Next through the talk, the two cutscenes
// watched, 9, 1, 1 and the call on the phone, the ride watched, the stretcher tapped, and the ride
// inside the ambulance up to the level-complete popup, with every line and sound in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainFixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/conflict/AmbulanceInnerView.h"
#include "game/levels/conflict/AmbulanceView1.h"
#include "game/levels/conflict/AmbulanceView2.h"
#include "game/levels/conflict/AmbulanceView3.h"
#include "game/levels/conflict/Fight_view.h"
#include "game/levels/conflict/Fight_view2.h"
#include "game/levels/conflict/Fight_view3.h"
#include "game/core/GameState.h"
#include "game/core/LevelRegistry.h"
#include "game/levels/conflict/ConflictLevels.h"
#include "game/levels/conflict/Hospital_view.h"

namespace game::test {
namespace {

class ChainPlaythroughTest : public ChainFixture {
protected:
    // Taps the node drawn from the file once it is on stage.
    void tapWhenShown(const std::string& file, float limit) {
        ASSERT_GE(waitFor([&] { return findByFile(file) != nullptr; }, limit), 0.0f) << file;
        tapBox(findByFile(file));
    }
};

TEST_F(ChainPlaythroughTest, EveryChainSceneStartsByItsNameAndSetsTheHospitalLevel) {
    const struct {
        const char* name;
        bool (*isRunning)(stage::Layer*);
    } starts[] = {
        {"Fight_view", [](stage::Layer* layer) { return dynamic_cast<Fight_view*>(layer) != nullptr; }},
        {"Fight_view2", [](stage::Layer* layer) { return dynamic_cast<Fight_view2*>(layer) != nullptr; }},
        {"Fight_view3", [](stage::Layer* layer) { return dynamic_cast<Fight_view3*>(layer) != nullptr; }},
        {"AmbulanceView1", [](stage::Layer* layer) { return dynamic_cast<AmbulanceView1*>(layer) != nullptr; }},
        {"AmbulanceView2", [](stage::Layer* layer) { return dynamic_cast<AmbulanceView2*>(layer) != nullptr; }},
        {"AmbulanceView3", [](stage::Layer* layer) { return dynamic_cast<AmbulanceView3*>(layer) != nullptr; }},
        {"AmbulanceInnerView", [](stage::Layer* layer) { return dynamic_cast<AmbulanceInnerView*>(layer) != nullptr; }},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        TearDown();
        SetUp();
        whichLevel = 1;
        boot(LevelRegistry::instance().makeScene(start.name));
        EXPECT_TRUE(start.isRunning(runningLayer()));
        EXPECT_EQ(whichLevel, conflict::kHospitalLevel);
    }
}

TEST_F(ChainPlaythroughTest, FromTheTalkToTheLevelCompletePopupWithEveryLineInOrder) {
    boot(LevelRegistry::instance().makeScene(conflict::kChainStart));
    advance(1.5f);
    // Next for each line as soon as the line before lets go.
    for (float busy : {1.22f, 1.15f, 2.3f, 5.11f, 1.44f, 0.0f}) {
        tapWhenShown("next_btn use.png", 1.0f);
        advance(busy + 0.6f);
    }
    ASSERT_NE(waitForScene<Fight_view2>(6.0f), nullptr);
    ASSERT_NE(waitForScene<Fight_view3>(13.0f), nullptr);
    ASSERT_NE(waitForScene<AmbulanceView1>(19.0f), nullptr);

    advance(1.0f);
    for (const char* key : {"PhoneNumber_10.png", "PhoneNumber_2.png", "PhoneNumber_2.png", "Phone_Dial_2.png"}) {
        tapWhenShown(key, 1.0f);
        advance(0.5f);
    }
    ASSERT_NE(waitForScene<AmbulanceView2>(3.0f), nullptr);
    ASSERT_NE(waitForScene<AmbulanceView3>(6.0f), nullptr);

    advance(1.0f);
    tapWhenShown("HV_strature_1.png", 1.0f);
    ASSERT_NE(waitForScene<AmbulanceInnerView>(8.0f), nullptr);
    EXPECT_EQ(director().getSceneCount(), 2u);
    ASSERT_GE(waitFor([&] { return layerChild<ExitPopup>() != nullptr; }, 7.0f), 0.0f);
    advance(0.5f);
    EXPECT_EQ(filesPlayed(), chainSounds());

    // Replay opens the hospital's treatment, and drops the covered stretcher scene with the inside:
    // nothing of the chain stays.
    tapBox(layerChild<ExitPopup>()->getReplayButton());
    ASSERT_NE(waitForScene<Hospital_view>(3.0f), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(findFirst<AmbulanceView3>(), nullptr);
}

}  // namespace
}  // namespace game::test
