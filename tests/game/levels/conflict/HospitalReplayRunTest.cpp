// The program itself plays level 7 from --level 7 and its replay file, headless: its trace shows the
// story in order up to the level-complete popup, Replay starting over at the treatment, and no
// missing asset.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HospitalFixture.h"
#include "game/kit/LevelScene.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

TEST(HospitalReplayRun, TheProgramPlaysLevelSevenToItsPopupAndItsReplayStartsAtTheTreatment) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("hospital-replay");
    ASSERT_EQ(run.run(ProgramRun::replayArguments(
                  "hospital.replay", {"--window", "96x128", "--draw", "shots", "--shots", run.shotsFolder().string()})),
              0)
        << run.output();

    const std::vector<std::string> expected = hospitalStory();
    const std::set<std::string> told(expected.begin(), expected.end());
    std::vector<std::string> heard;
    std::vector<std::string> scenes;
    bool popup = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        std::string file = event.value("file", "");
        if (kind == "scene") scenes.push_back(event.value("name", ""));
        if (!popup && kind == "sfx" && told.count(file)) heard.push_back(file);
        if (!popup && kind == "sfx-stop-all") heard.push_back(kStopAll);
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), kModalZ);
            EXPECT_EQ(event.value("tag", 0), kModalTag);
        }
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "HospitalView", "Hospital_view", "Hospital_view"}));
    EXPECT_TRUE(run.shot("replay").has_value());
    // Every picture, skeleton, animation and sound the level asks for is in the pack.
    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
