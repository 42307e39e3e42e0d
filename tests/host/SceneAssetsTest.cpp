// Every scene class a tester can start and every level this build holds, each run for a few game
// seconds through the built program: none may lack a picture, skeleton, animation, particle, font or
// sound.
// The list comes from the level registry, so scenes and levels join here as they are registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "game/core/LevelRegistry.h"
#include "game/levels/AllLevels.h"
#include "harness/ProgramRun.h"

namespace {

using host::test::eventsOf;
using host::test::listed;
using host::test::ProgramRun;
using host::test::TraceEvents;

struct Start {
    std::string name;
    std::vector<std::string> arguments;
    std::string sceneShown;  // empty: whatever scene the level opens with
};

void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

std::string testName(std::string name) {
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

// What the program registers at start-up, read in this process.
std::vector<Start> registeredStarts() {
    game::LevelRegistry& registry = game::LevelRegistry::instance();
    game::registerAllLevels();
    std::vector<Start> starts;
    for (const std::string& name : registry.sceneNames()) starts.push_back({testName(name), {"--start", name}, name});
    for (int level = game::LevelRegistry::kFirstLevel; level <= game::LevelRegistry::kLastLevel; ++level)
        if (registry.hasLevel(level))
            starts.push_back({"Level" + std::to_string(level), {"--level", std::to_string(level)}, ""});
    registry.clear();
    return starts;
}

class SceneAssets : public testing::TestWithParam<Start> {};

TEST_P(SceneAssets, RunsFiveGameSecondsWithEveryAssetFound) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    const Start& start = GetParam();
    ProgramRun run(start.name);
    std::vector<std::string> arguments = {"--seed", "5", "--until", "5"};
    arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
    ASSERT_EQ(run.run(arguments), 0) << run.output();

    TraceEvents trace = run.trace();
    TraceEvents missing = eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << listed(missing);
    // The splash comes first; the scene asked for must have followed it.
    TraceEvents scenes = eventsOf(trace, "scene");
    ASSERT_GE(scenes.size(), 2u) << listed(scenes);
    if (!start.sceneShown.empty()) {
        EXPECT_EQ(scenes[1].value("name", ""), start.sceneShown) << listed(scenes);
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, SceneAssets, testing::ValuesIn(registeredStarts()),
                         [](const testing::TestParamInfo<Start>& each) { return each.param.name; });

}  // namespace
