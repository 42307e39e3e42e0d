// The program itself plays level 3 from its replay file, headless, and its trace shows every line in
// order up to the level-complete popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntroFixture.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

TEST(IntroReplayRun, TheProgramPlaysTheReplayToTheLevelCompletePopupWithEveryLineInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("intro-replay");
    // A small window draws fast; the game lays out in its design frame whatever the window.
    ASSERT_EQ(run.run(ProgramRun::replayArguments("intro.replay", {"--window", "96x128"})),
              0)
        << run.output();

    // The sounds from the moment the dialogue is on screen to the popup, whose cheer comes as it is made.
    std::vector<std::string> sounds;
    bool inIntro = false;
    bool popup = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        if (kind == "scene") inIntro = event.value("name", "") == "IntroView";
        if (!inIntro || popup) continue;
        if (kind == "sfx") sounds.push_back(event.value("file", ""));
        if (kind == "sfx-stop-all") sounds.push_back(kStopAll);
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), 100000);
            EXPECT_EQ(event.value("tag", 0), kModalTag);
        }
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    EXPECT_EQ(sounds, dialogueSounds());
    // Every picture, skeleton, animation and sound the level asks for is in the pack.
    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
