// The built program, headless, as a tester runs it: a replay with a screenshot.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>

#include "engine/platform/SettingsStore.h"
#include "harness/LogCapture.h"
#include "harness/ProgramRun.h"

namespace {

using host::test::eventsOf;
using host::test::ProgramRun;

// Waits (at most a couple of minutes, for slow sanitizer builds) until the trace shows the home menu.
bool menuShown(const ProgramRun& run) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const nlohmann::json& scene : eventsOf(run.trace(), "scene"))
            if (scene.value("name", "") == "MainScreen") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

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

// Ctrl-C in a terminal, `timeout` or a test runner's SIGTERM: the run ends at a frame's end with the
// shell's usual status, its trace whole and its settings file readable.
TEST(EndToEnd, StopSignalEndsAHeadlessOrWindowedRunCleanly) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    struct Case {
        int signal;
        bool windowed;
    };
    for (Case c : {Case{SIGTERM, false}, Case{SIGINT, true}, Case{SIGINT, false}}) {
        SCOPED_TRACE(std::string(sigabbrev_np(c.signal)) + (c.windowed ? " windowed" : " headless"));
        ProgramRun run("stop");
        bool signalled = false;
        int status = run.run({"--seed", "3", "--until", "86400"}, c.windowed, [&](pid_t pid) {
            signalled = menuShown(run);
            ::kill(pid, signalled ? c.signal : SIGKILL);
        });
        ASSERT_TRUE(signalled) << "the menu never showed\n" << run.output();
        EXPECT_EQ(status, 128 + c.signal) << run.output();
        EXPECT_NE(run.output().find(std::string("stopped by SIG") + sigabbrev_np(c.signal)), std::string::npos)
            << run.output();
        EXPECT_NO_THROW(host::test::readTrace(run.folder() / "trace.jsonl", true));

        stage::test::LogCapture log("settings");
        stage::SettingsStore settings((run.folder() / "settings.json").string());
        EXPECT_EQ(log.count(), 0u) << log.joined();
        EXPECT_GE(settings.getInt("SpineResetData"), 1000);
        EXPECT_FALSE(std::filesystem::exists(run.folder() / "settings.json.tmp"));
    }
}

}  // namespace
