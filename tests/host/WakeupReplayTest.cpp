// Level 1 through the built program: the replay a tester would run, checked on the trace it leaves.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/levels/wakeup/WakeupStoryVoices.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<nlohmann::json> readTrace(const fs::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) events.push_back(nlohmann::json::parse(line));
    return events;
}

TEST(WakeupReplay, PlaysLevelOneToItsLevelCompletePopupWithTheVoicesInOrder) {
    const std::string program = std::string(STAGE_BINARY_DIR) + "/host/lisa-john";
    if (!fs::exists(program)) GTEST_SKIP() << "build lisa-john first";
    const fs::path replay = fs::path(STAGE_FIXTURES_DIR) / ".." / "host" / "replays" / "wakeup.replay";
    ASSERT_TRUE(fs::exists(replay)) << replay;
    const fs::path folder = fs::path(testing::TempDir()) / ("wakeup-replay-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path trace = folder / "trace.jsonl";

    ASSERT_EQ(runProgram({program, "--headless", "--seed", "1", "--level", "1", "--replay", replay.string(), "--trace",
                          trace.string(), "--settings", (folder / "settings.json").string()}),
              0);
    const std::vector<nlohmann::json> events = readTrace(trace);
    fs::remove_all(folder);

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
}

}  // namespace
