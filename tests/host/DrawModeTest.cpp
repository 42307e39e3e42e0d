// Drawing only for shots changes what reaches the screen, never what the game does: the program
// plays the shell's replay both ways and leaves the same trace and the same screenshots.
#include <gtest/gtest.h>

#include <string>

#include "harness/ProgramRun.h"

namespace {

using host::test::fileText;
using host::test::ProgramRun;

TEST(DrawMode, ShotsOnlyLeavesTheTraceAndTheScreenshotsOfDrawingEveryFrame) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun every("draw-every"), shots("draw-shots");
    for (auto [run, mode] : {std::pair{&every, "every"}, std::pair{&shots, "shots"}}) {
        ASSERT_EQ(run->run(ProgramRun::replayArguments(
                      "shell.replay", {"--draw", mode, "--window", "96x128", "--shots", run->shotsFolder().string()})),
                  0)
            << mode << ":\n" << run->output();
    }
    const std::string trace = fileText(every.folder() / "trace.jsonl");
    EXPECT_GT(host::test::eventsOf(every.trace(), "scene").size(), 2u) << "the replay did not get far";
    EXPECT_EQ(fileText(shots.folder() / "trace.jsonl"), trace);
    for (const char* name : {"page-1", "page-2", "page-1-again"}) {
        std::optional<stage::Image> drawn = every.shot(name), shot = shots.shot(name);
        ASSERT_TRUE(drawn && shot) << name;
        EXPECT_EQ(shot->width, 96) << name;
        EXPECT_EQ(shot->rgba, drawn->rgba) << name;
    }
}

}  // namespace
