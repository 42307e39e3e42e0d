// The built program, headless, as a tester runs it: a replay with a screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "harness/ProgramRun.h"

namespace {

using host::test::ProgramRun;

TEST(EndToEnd, HeadlessReplaySavesAScreenshotThatShowsSomething) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("end-to-end");
    std::filesystem::path replay = run.folder() / "play.txt";
    std::ofstream(replay) << "0.5 tap 384 300\n+1 shot after-tap\n";

    ASSERT_EQ(run.run({"--seed", "3", "--until", "3", "--shots", run.shotsFolder().string(), "--replay", replay.string()}),
              0)
        << run.output();
    auto image = run.shot("after-tap");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 768);
    EXPECT_EQ(image->height, 1024);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 97)
        colours.insert(image->rgba[i] | image->rgba[i + 1] << 8 | image->rgba[i + 2] << 16);
    EXPECT_GT(colours.size(), 3u) << "a blank frame";
}

}  // namespace
