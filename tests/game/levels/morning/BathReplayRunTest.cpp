// The program itself plays level 2 from its replay file, headless: the drags and strokes of the
// replay reach the bath's tools, and its trace shows every sound in order up to the level-complete
// popup, with no asset missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BathSounds.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

TEST(BathReplayRun, TheProgramPlaysTheReplayToTheLevelCompletePopupWithEverySoundInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("bath-replay");
    // A small window draws fast; the game lays out in its design frame whatever the window.
    ASSERT_EQ(run.run(ProgramRun::replayArguments("bath.replay", {"--window", "96x128"})),
              0)
        << run.output();

    // The sounds from the tap on the level's button to the popup, whose cheer comes as it is made.
    std::vector<std::string> sounds;
    std::vector<std::string> scenes;
    bool tapped = false;
    bool popup = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        if (kind == "touch") tapped = true;
        if (kind == "scene") scenes.push_back(event.value("name", ""));
        if (!tapped || popup) continue;
        if (kind == "sfx") sounds.push_back(event.value("file", ""));
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), 100000);
            EXPECT_EQ(event.value("tag", 0), 222);
        }
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "LevelScreen", "Bath_view2", "Get_ready"}));

    // The level button's tap and its burst, then the level; a stop of all sounds is no sound.
    std::vector<std::string> expected = {"common pick.mp3", "particle 1.mp3"};
    for (const std::string& sound : bathLevelSounds())
        if (sound != kStopAll) expected.push_back(sound);
    EXPECT_EQ(sounds, expected);

    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
