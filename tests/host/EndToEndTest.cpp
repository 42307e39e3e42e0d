// The built program, headless, as a tester runs it: a replay with a screenshot.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/platform/Files.h"
#include "engine/render/Image.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int runProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EndToEnd, HeadlessReplaySavesAScreenshotThatShowsSomething) {
    std::string program = std::string(STAGE_BINARY_DIR) + "/host/lisa-john";
    if (!fs::exists(program)) GTEST_SKIP() << "build lisa-john first";
    fs::path folder = fs::path(testing::TempDir()) / ("end-to-end-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    fs::path replay = folder / "play.txt";
    std::ofstream(replay) << "0.5 tap 384 300\n+1 shot after-tap\n";
    setenv("XDG_DATA_HOME", folder.c_str(), 1);

    int status = runProgram({program, "--headless", "--seed", "3", "--until", "3", "--shots", (folder / "shots").string(),
                             "--replay", replay.string(), "--settings", (folder / "settings.json").string()});
    ASSERT_EQ(status, 0);
    auto bytes = stage::Files::readFile((folder / "shots" / "after-tap.png").string());
    ASSERT_TRUE(bytes);
    auto image = stage::Image::decode(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 768);
    EXPECT_EQ(image->height, 1024);
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 97)
        colours.insert(image->rgba[i] | image->rgba[i + 1] << 8 | image->rgba[i + 2] << 16);
    EXPECT_GT(colours.size(), 3u) << "a blank frame";
    fs::remove_all(folder);
}

}  // namespace
