// The program itself plays level 3 from its replay file, headless, and its trace shows every line in
// order up to the level-complete popup.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "IntroFixture.h"

extern char** environ;

namespace game::test {
namespace {

namespace fs = std::filesystem;

int run(std::vector<std::string> arguments) {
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

TEST(IntroReplayRun, TheProgramPlaysTheReplayToTheLevelCompletePopupWithEveryLineInOrder) {
    std::string program = std::string(STAGE_BINARY_DIR) + "/host/lisa-john";
    if (!fs::exists(program)) GTEST_SKIP() << "build lisa-john first";
    fs::path replay = fs::path(STAGE_FIXTURES_DIR).parent_path() / "host" / "replays" / "intro.replay";
    ASSERT_TRUE(fs::exists(replay)) << replay;
    fs::path folder = fs::path(testing::TempDir()) / ("intro-replay-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    setenv("XDG_DATA_HOME", folder.c_str(), 1);

    // A small window draws fast; the game lays out in its design frame whatever the window.
    int status = run({program, "--headless", "--window", "96x128", "--seed", "3", "--level", "3", "--replay",
                      replay.string(), "--trace", (folder / "trace.jsonl").string(), "--settings",
                      (folder / "settings.json").string()});
    ASSERT_EQ(status, 0);

    // The sounds from the moment the dialogue is on screen to the popup, whose cheer comes as it is made.
    std::vector<std::string> sounds;
    bool inIntro = false;
    bool popup = false;
    for (const nlohmann::json& event : readTrace(folder / "trace.jsonl")) {
        std::string kind = event.value("ev", "");
        if (kind == "scene") inIntro = event.value("name", "") == "IntroView";
        if (!inIntro || popup) continue;
        if (kind == "sfx") sounds.push_back(event.value("file", ""));
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), 100000);
            EXPECT_EQ(event.value("tag", 0), 222);
        }
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    EXPECT_EQ(sounds, dialogueSounds());
    fs::remove_all(folder);
}

}  // namespace
}  // namespace game::test
