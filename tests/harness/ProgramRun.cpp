/*
 * Runs the built program as a child process and reads back what it leaves behind. The constructor
 * empties a folder of the object's own, run() points the trace, the settings and the printed
 * output into it, and trace() and output() read those files afterwards. Both read the disk afresh
 * at each call, so whileRunning can poll trace() while the child is still writing. The free
 * functions below turn the trace text into JSON events and pick or print them.
 */
#include "harness/ProgramRun.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/Files.h"
#include "host/ReplayScript.h"

extern char** environ;

namespace host::test {

namespace fs = std::filesystem;

namespace {

// Far beyond any run the tests make, even under the sanitizers: only a hung program reaches it.
constexpr auto kHungAfter = std::chrono::minutes(4);

// The caller's environment with the program's own home and SDL's headless drivers.
std::vector<std::string> childEnvironment(const fs::path& folder) {
    // The data folder lies inside the run's folder, so it goes with the rest and parallel runs
    // don't share it.
    const std::vector<std::pair<std::string, std::string>> overrides = {
        {"SDL_AUDIODRIVER", "dummy"}, {"SDL_VIDEODRIVER", "offscreen"}, {"XDG_DATA_HOME", (folder / "data").string()}};
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text(*entry);
        bool replaced = false;
        // The "=" is part of the match, so a variable that merely starts with an overridden name,
        // such as SDL_VIDEODRIVER_X=1, is passed on.
        for (const auto& [name, value] : overrides) replaced = replaced || text.rfind(name + "=", 0) == 0;
        if (!replaced) entries.emplace_back(text);
    }
    for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
    return entries;
}

// Builds the null-terminated array that posix_spawn expects. The pointers lead into `strings`,
// which must outlive the result and stay unchanged while it is in use.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& text : strings) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// Polls every 10 ms, because waitpid itself has no time limit.
int waitFor(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + kHungAfter;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // The killed child still has to be reaped, or it would stay behind as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ProgramRun::ProgramRun(const std::string& name) {
    static std::atomic<int> counter{0};
    folder_ = fs::path(testing::TempDir()) /
              ("lisa-john-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder of this name may be left from an earlier process that
    // never reached its destructor.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
}

ProgramRun::~ProgramRun() {
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the test program.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

std::string ProgramRun::program() { return std::string(STAGE_BINARY_DIR) + "/host/lisa-john"; }

bool ProgramRun::programBuilt() { return fs::exists(program()); }

fs::path ProgramRun::replay(const std::string& fileName) {
    return fs::path(STAGE_FIXTURES_DIR).parent_path() / "host" / "replays" / fileName;
}

std::vector<std::string> ProgramRun::replayArguments(const std::string& fileName, std::vector<std::string> more) {
    fs::path file = replay(fileName);
    for (std::string& option : host::replayRunOptions(fileText(file))) more.push_back(std::move(option));
    more.push_back("--replay");
    more.push_back(file.string());
    return more;
}

int ProgramRun::run(const std::vector<std::string>& arguments) { return run(arguments, false, {}); }

int ProgramRun::run(const std::vector<std::string>& arguments, bool windowed,
                    const std::function<void(pid_t)>& whileRunning) {
    std::vector<std::string> command = {program(), "--trace", (folder_ / "trace.jsonl").string(), "--settings",
                                        (folder_ / "settings.json").string()};
    // Position 0 must remain the program's path, as argv[0] is also what gets spawned.
    if (!windowed) command.insert(command.begin() + 1, "--headless");
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = childEnvironment(folder_);
    std::vector<char*> argv = pointers(command);
    std::vector<char*> envp = pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string outputFile = (folder_ / "output.txt").string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The duplicate has to follow the open: both streams then share one file offset, so neither
    // overwrites the other's text.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    // Runs on this thread before any waiting: the child is not reaped yet, so its id stays valid
    // for kill() even if it has already exited. The time limit starts only when this returns.
    if (whileRunning) whileRunning(pid);
    return waitFor(pid);
}

TraceEvents ProgramRun::trace() const { return readTrace(folder_ / "trace.jsonl"); }

std::optional<stage::Image> ProgramRun::shot(const std::string& name) const {
    auto bytes = stage::Files::readFile((shotsFolder() / (name + ".png")).string());
    if (!bytes) return std::nullopt;
    return stage::Image::decode(*bytes);
}

std::string ProgramRun::output() const { return fileText(folder_ / "output.txt"); }

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TraceEvents readTrace(const fs::path& file, bool strict) {
    TraceEvents events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (strict) events.push_back(nlohmann::json::parse(line));
        else if (!line.empty()) events.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return events;
}

TraceEvents eventsOf(const TraceEvents& trace, std::string_view kind) {
    TraceEvents found;
    // Discarded lines and other values that aren't objects are passed over first, since value()
    // throws on them.
    for (const nlohmann::json& event : trace)
        if (event.is_object() && event.value("ev", "") == kind) found.push_back(event);
    return found;
}

std::string listed(const TraceEvents& events) {
    std::string text;
    for (const nlohmann::json& event : events) text += event.dump() + "\n";
    return text;
}

}  // namespace host::test
