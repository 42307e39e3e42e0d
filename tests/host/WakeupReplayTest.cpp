// Level 1 through the built program: the replay a tester would run, checked on the trace it leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/morning/WakeupStoryVoices.h"
#include "harness/ProgramRun.h"

namespace {

using host::test::ProgramRun;

TEST(WakeupReplay, PlaysLevelOneToItsLevelCompletePopupWithTheVoicesInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("wakeup-replay");
    ASSERT_EQ(run.run(ProgramRun::replayArguments("wakeup.replay")), 0)
        << run.output();
    const host::test::TraceEvents events = run.trace();

    // From the scene's first line on.
    std::vector<std::string> voices;
    double girlTapped = -1.0, levelComplete = -1.0;
    bool sceneShown = false;
    for (const nlohmann::json& event : events) {
        const std::string kind = event.value("ev", "");
        if (kind == "scene" && event.value("name", "") == "Wakeup_View") sceneShown = true;
        if (kind == "sfx" && (!voices.empty() || event.value("file", "") == game::test::kWakeupStoryVoices.front()))
            voices.push_back(event.value("file", ""));
        if (kind == "touch" && event.value("phase", "") == "down" && sceneShown && girlTapped < 0.0)
            girlTapped = event.value("t", 0.0);
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            levelComplete = event.value("t", 0.0);
            EXPECT_EQ(event.value("z", 0), 10000);
            EXPECT_EQ(event.value("tag", 0), 222);
        }
    }
    EXPECT_TRUE(sceneShown);
    ASSERT_GE(girlTapped, 0.0);
    ASSERT_GE(levelComplete, 0.0) << "the level-complete popup never came up";
    EXPECT_NEAR(levelComplete - girlTapped, 19.2, 0.05);
    // The replay's last tap, on the popup's Level button, plays the common tap sound.
    EXPECT_EQ(voices, game::test::wakeupStoryThen({"particle.mp3", "welldone.mp3", "common pick.mp3"}));
    // Every picture, skeleton, animation and sound the level asks for is in the pack.
    const host::test::TraceEvents missing = host::test::eventsOf(events, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
