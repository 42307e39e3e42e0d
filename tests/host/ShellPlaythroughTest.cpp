// The shell through the built program, driven only by a replay: the splash, the home menu, Play and
// the level select's pages, checked on the trace and on the replay's screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness/ProgramRun.h"

namespace {

using host::test::eventsOf;
using host::test::listed;
using host::test::ProgramRun;
using host::test::TraceEvents;

constexpr double kOneFrame = 1.0 / 60.0 + 1e-3;

double timeOf(const nlohmann::json& event) { return event.value("t", -1.0); }

std::vector<std::string> field(const TraceEvents& events, const char* name) {
    std::vector<std::string> values;
    for (const nlohmann::json& event : events) values.push_back(event.value(name, ""));
    return values;
}

const nlohmann::json* firstAfter(const TraceEvents& events, double time) {
    for (const nlohmann::json& event : events)
        if (timeOf(event) >= time) return &event;
    return nullptr;
}

// Share of pixels that differ visibly between two frames of the same size.
double changedShare(const stage::Image& a, const stage::Image& b) {
    size_t changed = 0;
    for (size_t i = 0; i + 3 < a.rgba.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 8) {
                ++changed;
                break;
            }
    return static_cast<double>(changed) / static_cast<double>(a.rgba.size() / 4);
}

class ShellPlaythrough : public testing::Test {
protected:
    void SetUp() override {
        if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
        std::filesystem::path replay = ProgramRun::replay("shell.replay");
        ASSERT_TRUE(std::filesystem::exists(replay)) << replay;
        ASSERT_EQ(run_.run(ProgramRun::replayArguments("shell.replay", {"--shots", run_.shotsFolder().string()})), 0)
            << run_.output();
        trace_ = run_.trace();
        TraceEvents scenes = eventsOf(trace_, "scene");
        ASSERT_EQ(field(scenes, "name"), (std::vector<std::string>{"SplashScreen", "MainScreen", "LevelScreen"}))
            << listed(scenes);
        menuShown_ = timeOf(scenes[1]);
        levelSelectShown_ = timeOf(scenes[2]);
    }

    ProgramRun run_{"shell"};
    TraceEvents trace_;
    double menuShown_ = 0.0;
    double levelSelectShown_ = 0.0;
};

TEST_F(ShellPlaythrough, GoesFromTheSplashToTheLevelSelectsSecondPageAndBackWithEveryAssetFound) {
    EXPECT_EQ(eventsOf(trace_, "missing"), TraceEvents{}) << listed(eventsOf(trace_, "missing"));

    // The menu's music starts a second in, from the silence the splash left, and is then raised.
    TraceEvents music = eventsOf(trace_, "music");
    const nlohmann::json* menuMusic = firstAfter(music, menuShown_);
    ASSERT_NE(menuMusic, nullptr) << listed(music);
    EXPECT_EQ(menuMusic->value("file", ""), "main screen music.mp3");
    EXPECT_TRUE(menuMusic->value("loop", false));
    EXPECT_NEAR(timeOf(*menuMusic) - menuShown_, 1.0, 0.1);
    TraceEvents volumes = eventsOf(trace_, "volume");
    const nlohmann::json* silent = firstAfter(volumes, 0.0);
    ASSERT_NE(silent, nullptr);
    EXPECT_EQ(silent->value("music", -1.0), 0.0);
    const nlohmann::json* raised = firstAfter(volumes, timeOf(*menuMusic));
    ASSERT_NE(raised, nullptr) << listed(volumes);
    EXPECT_EQ(raised->value("music", -1.0), 1.0);
    EXPECT_LT(timeOf(*raised), levelSelectShown_);

    // The spoken title with the music, then one sound per tap: Play's burst and the two arrows.
    TraceEvents sounds = eventsOf(trace_, "sfx");
    ASSERT_EQ(field(sounds, "file"), (std::vector<std::string>{"Titiel_Android.mp3", "particle 1.mp3",
                                                                "common pick.mp3", "common pick.mp3"}))
        << listed(sounds);
    EXPECT_NEAR(timeOf(sounds[0]), timeOf(*menuMusic), kOneFrame);

    TraceEvents touches = eventsOf(trace_, "touch");
    ASSERT_EQ(field(touches, "phase"), (std::vector<std::string>{"down", "up", "down", "up", "down", "up"}))
        << listed(touches);
    for (size_t tap = 0; tap < 3; ++tap)
        EXPECT_NEAR(timeOf(sounds[tap + 1]), timeOf(touches[2 * tap]), kOneFrame) << "tap " << tap + 1 << " unheard";
    EXPECT_GT(timeOf(touches[0]), menuShown_ + 1.0);
    EXPECT_LT(timeOf(touches[0]), levelSelectShown_);
    EXPECT_GT(timeOf(touches[2]), levelSelectShown_ + 2.1);
    // Next is on the right, Prev on the left.
    EXPECT_GT(touches[2].value("x", 0.0), 384.0);
    EXPECT_LT(touches[4].value("x", 0.0), 384.0);

    // Prev is inert on the first page, so its tap sound already says Next turned the page; the
    // frames show it: other buttons on page 2, the same ones again back on page 1.
    auto first = run_.shot("page-1");
    auto second = run_.shot("page-2");
    auto firstAgain = run_.shot("page-1-again");
    ASSERT_TRUE(first && second && firstAgain) << "the replay's shots were not saved";
    ASSERT_EQ(first->rgba.size(), second->rgba.size());
    ASSERT_EQ(first->rgba.size(), firstAgain->rgba.size());
    EXPECT_GT(changedShare(*first, *second), 0.05);
    EXPECT_LT(changedShare(*first, *firstAgain), 0.01);
}

}  // namespace
