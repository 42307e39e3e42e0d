/*
 * Checks that the registry runs the right scene factory for a level's first scene, its replay and
 * a scene's class name. The factories build nothing: they note a name and return null, so the
 * tests judge by the list of names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/LevelRegistry.h"
#include "harness/LogCapture.h"

namespace game {
namespace {

class LevelRegistryTest : public ::testing::Test {
protected:
    // The registry is one shared instance and the recording factories hold a pointer to this
    // fixture, so its entries must go before the fixture does.
    void TearDown() override { registry.clear(); }

    // The name is captured by value, since the factory runs after this call has returned.
    SceneFactory recording(std::string name) {
        return [this, name] {
            made.push_back(name);
            return nullptr;
        };
    }

    LevelRegistry& registry = LevelRegistry::instance();
    std::vector<std::string> made;
};

TEST_F(LevelRegistryTest, ReplayUsesTheFirstSceneUnlessTheLevelGivesItsOwn) {
    registry.addLevel(6, recording("Teasing_view"));
    registry.addLevel(7, recording("HospitalView"), recording("Hospital_view"));
    registry.makeFirstScene(6);
    registry.makeReplayScene(6);
    registry.makeFirstScene(7);
    registry.makeReplayScene(7);
    EXPECT_EQ(made, (std::vector<std::string>{"Teasing_view", "Teasing_view", "HospitalView", "Hospital_view"}));
}

TEST_F(LevelRegistryTest, AbsentAndInvalidLevelsMakeNothing) {
    stage::test::LogCapture log("levels");
    registry.addLevel(0, recording("zero"));
    registry.addLevel(14, recording("fourteen"));
    registry.addLevel(3, nullptr);
    EXPECT_EQ(log.count(), 3u);
    // Levels 0, 14 and 3 were refused above with one log line each; level 5 was not registered at
    // all.
    for (int level : {0, 3, 5, 14}) {
        EXPECT_FALSE(registry.hasLevel(level));
        EXPECT_EQ(registry.makeFirstScene(level), nullptr);
        EXPECT_EQ(registry.makeReplayScene(level), nullptr);
    }
    // The recording factories return null too, so only the empty list shows that none of them ran.
    EXPECT_TRUE(made.empty());
}

TEST_F(LevelRegistryTest, ScenesAreFoundByTheirClassName) {
    registry.addScene("Fight_view", recording("Fight_view"));
    registry.addScene("KissingView", recording("KissingView"));
    registry.makeScene("KissingView");
    EXPECT_EQ(registry.makeScene("NoSuchView"), nullptr);
    EXPECT_EQ(made, std::vector<std::string>{"KissingView"});
    EXPECT_EQ(registry.sceneNames(), (std::vector<std::string>{"Fight_view", "KissingView"}));
}

// Plain factories, as a folder's table lists them.
std::vector<std::string> madeByTables;
// The table rows hold plain function pointers, which cannot capture a fixture, so these factories
// note their calls in a namespace-level list that a test must clear first.
stage::Scene* makeOpening() {
    madeByTables.push_back("opening");
    return nullptr;
}
stage::Scene* makeTreatment() {
    madeByTables.push_back("treatment");
    return nullptr;
}

TEST_F(LevelRegistryTest, AFoldersTablesRegisterItsLevelsRowByRow) {
    static constexpr LevelEntry kLevels[] = {
        {6, &makeOpening},
        {7, &makeOpening, &makeTreatment},
        {14, &makeOpening},
    };
    static constexpr SceneEntry kScenes[] = {{"Hospital_view", &makeTreatment}};
    madeByTables.clear();
    stage::test::LogCapture log("levels");
    registry.addLevels(kLevels);
    registry.addScenes(kScenes);
    EXPECT_EQ(log.count(), 1u) << "level 14 is refused";
    EXPECT_FALSE(registry.hasLevel(14));
    registry.makeFirstScene(6);
    registry.makeReplayScene(6);
    registry.makeFirstScene(7);
    registry.makeReplayScene(7);
    registry.makeScene("Hospital_view");
    // Level 6 has no replay factory and gives opening twice, level 7 gives opening then treatment,
    // and the named scene adds the last treatment.
    EXPECT_EQ(madeByTables,
              (std::vector<std::string>{"opening", "opening", "opening", "treatment", "treatment"}));
}

}  // namespace
}  // namespace game
