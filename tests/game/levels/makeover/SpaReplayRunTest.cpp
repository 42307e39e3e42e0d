// The program itself plays level 9 from its replay file, headless from --level 9, and its trace
// shows the story in order, all eighteen steps and the level-complete popup, with no asset missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SpaStory.h"
#include "game/kit/LevelScene.h"
#include "harness/LevelFixture.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

TEST(SpaReplayRun, TheProgramPlaysTheTreatmentToTheLevelCompletePopupWithTheStoryInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("spa-replay");
    // A small window draws fast; the game lays out in its design frame whatever the window.
    ASSERT_EQ(run.run(ProgramRun::replayArguments("spa.replay", {"--window", "96x128"})),
              0)
        << run.output();

    std::vector<std::string> sounds;
    std::vector<int> steps;
    bool inSpa = false;
    bool popup = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        if (kind == "scene") inSpa = event.value("name", "") == "SpaView";
        if (!inSpa) continue;
        if (kind == "sfx") sounds.push_back(event.value("file", ""));
        int step = 0, flag = 0;
        if (kind == "log" && std::sscanf(event.value("text", "").c_str(), spa::kStepLogFormat, &step, &flag) == 2 &&
            flag == 0)
            steps.push_back(step);
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), kModalZ);
            EXPECT_EQ(event.value("tag", 0), kModalTag);
        }
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    EXPECT_EQ(steps, kSpaStepOrder);
    EXPECT_EQ(spaStory(sounds), expectedSpaStory());
    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
