// The program itself plays level 4 from its replay file, headless: the three messages traced by
// scripted moves along their checkpoints, the talk outside tapped through, the epilogue's Next. Its
// trace shows the three scenes in order, every line in order and the level-complete popup, and no
// asset the level asks for is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClassroomSounds.h"
#include "game/kit/LevelScene.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

TEST(ClassroomReplayRun, TheProgramPlaysTheReplayToTheLevelCompletePopupWithEveryLineInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("classroom-replay");
    // A small window draws fast; the game lays out in its design frame whatever the window.
    ASSERT_EQ(run.run(ProgramRun::replayArguments("classroom.replay", {"--window", "96x128"})),
              0)
        << run.output();

    // The sounds from the level button's tap to the popup's cheer, and the scenes the level passes.
    std::vector<std::string> sounds;
    std::vector<std::string> scenes;
    bool popup = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        if (kind == "scene") scenes.push_back(event.value("name", ""));
        bool started = !sounds.empty() || (kind == "sfx" && event.value("file", "") == "common pick.mp3");
        if (!started || (popup && !sounds.empty() && sounds.back() == "welldone.mp3")) continue;
        if (kind == "sfx") sounds.push_back(event.value("file", ""));
        if (kind == "sfx-stop-all") sounds.push_back(kStopAll);
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), kModalZ);
            EXPECT_EQ(event.value("tag", 0), kModalTag);
        }
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "LevelScreen", "ClassView", "Class_Outside",
                                                "BasketBall"}));
    int calls = 0;
    EXPECT_EQ(withoutCallsAndPencil(sounds, calls), levelSounds());
    EXPECT_EQ(calls, 6);
    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
