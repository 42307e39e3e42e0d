// The program itself plays the fight and ambulance chain from its replay file, headless, started by
// class name as a tester starts it: every line in order up to the level-complete popup, the push of
// the inside of the ambulance, no missing asset, and the level select at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChainFixture.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

TEST(ChainReplayRun, TheProgramPlaysTheChainToTheLevelCompletePopupWithEveryLineInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("chain-replay");
    ASSERT_EQ(run.run(ProgramRun::replayArguments("chain.replay",
                                                {"--window", "96x128", "--shots", run.shotsFolder().string()})),
              0)
        << run.output();

    std::vector<std::string> sounds;
    std::vector<std::string> scenes;
    bool inChain = false;
    bool popup = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        if (kind == "scene") {
            scenes.push_back(event.value("name", ""));
            inChain = inChain || scenes.back() == "Fight_view";
        }
        if (!inChain || popup) continue;
        if (kind == "sfx") sounds.push_back(event.value("file", ""));
        if (kind == "sfx-stop-all") sounds.push_back(kStopAll);
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), 100000);
            EXPECT_EQ(event.value("tag", 0), 222);
        }
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    EXPECT_EQ(sounds, chainSounds());
    // The splash, then the chain scene by scene, then the level select the child leaves for.
    const std::vector<std::string> chain = {"Fight_view",     "Fight_view2",    "Fight_view3",        "AmbulanceView1",
                                            "AmbulanceView2", "AmbulanceView3", "AmbulanceInnerView", "LevelScreen"};
    ASSERT_GE(scenes.size(), chain.size());
    EXPECT_EQ(std::vector<std::string>(scenes.end() - static_cast<long>(chain.size()), scenes.end()), chain);
    EXPECT_TRUE(run.shot("complete").has_value());
    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
