// Run by hand: every replay kept with the tests, played headless once drawing every frame and once
// drawing only for shots, beside the bare window, each in a process of its own. Prints peak memory,
// game seconds per wall second and whether the two traces agree. Not a test: the figures depend on
// the machine and on what else it is doing.
//
//   replay_report [--program PATH] [--replays DIR] [--runs N] [--split REPLAY]
//
// With --runs N each figure comes from the fastest of N runs, the one least disturbed by the rest of
// the machine.
// --split REPLAY runs that one replay (drawing every frame) under heaptrack and splits its peak heap
// by who holds it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "host/ReplayScript.h"

// Starts one child process at a time and turns its exit status, wall time, peak memory and
// captured output into a table row or a heap breakdown. The entry point reads the options, makes a
// temporary folder and hands it to either the report or the split; both build the game's command
// line with the same function and launch it through the same spawn-and-wait function. That folder
// is what the steps share: output, traces, shots, settings and heap data land there under fixed
// names, so a result must be read before a later run writes over it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// "every" must stay first: the report compares the other mode's trace with the one already stored
// for "every".
constexpr const char* kDrawModes[] = {"every", "shots"};

// Who holds the heap at its peak, by the first frame of a stack that names them; the first match wins.
struct HeapHolder {
    std::string_view name;
    std::vector<std::string_view> frames;
};
// The order decides where a stack counts when it matches several entries: one that passes through
// both Image::decode and an Atlas function goes to decoded pictures. Frames are matched as plain
// substrings, so "Skeleton" also catches longer names that contain it.
const HeapHolder kHeapHolders[] = {
    {"decoded pictures", {"Image::decode", "Texture2D::image"}},
    {"GPU textures", {"GlTextures::upload", "GlTextures::allocateTarget"}},
    {"decoded sounds", {"Mix_LoadWAV", "Mix_LoadMUS", "SdlAudio"}},
    {"fonts and labels", {"TTF_", "FontLibrary", "FontRasterizer", "Label::"}},
    {"driver, drawing", {"GlRenderer::flush", "GlRenderer::clearTarget", "GlRenderer::finish", "GlRenderer::submit"}},
    {"driver, start-up", {"GlWindow::create", "GlRenderer::GlRenderer", "ensureCompiled", "SDL_InitSubSystem"}},
    {"skeletons and atlases", {"Skeleton", "Atlas"}},
};

// What one child process left behind. A status of -1 means that it could not be started or did not
// exit normally, such as when a signal ended it.
struct Run {
    int status = -1;
    double wallSeconds = 0.0;
    double peakMiB = 0.0;
    std::string output;  // stdout and stderr together
};

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Run spawnAndMeasure(const std::vector<std::string>& command, const fs::path& folder) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        std::string_view text(*entry);
        // The three variables set below are left out of the copy. Otherwise the child could get
        // two entries of one name, and which of them it would see depends on how it looks them up.
        if (text.rfind("SDL_VIDEODRIVER=", 0) != 0 && text.rfind("SDL_AUDIODRIVER=", 0) != 0 &&
            text.rfind("XDG_DATA_HOME=", 0) != 0)
            environment.emplace_back(text);
    }
    environment.push_back("SDL_VIDEODRIVER=offscreen");
    environment.push_back("SDL_AUDIODRIVER=dummy");
    environment.push_back("XDG_DATA_HOME=" + (folder / "data").string());
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (std::string& text : strings) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    // A copy, because argv needs writable char pointers. Both pointer lists point into these
    // strings, so neither argvStrings nor environment may change or go out of scope before the
    // spawn.
    std::vector<std::string> argvStrings = command;
    std::vector<char*> argv = pointers(argvStrings);
    std::vector<char*> envp = pointers(environment);

    const std::string outputFile = (folder / "output.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added: stdout has to be the output file before
    // stderr is made a duplicate of it.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    Run run;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // The p variant searches PATH, which lets the split name heaptrack without a folder. The call
    // returns an error number instead of setting errno.
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        run.output = "cannot start " + command.front();
        return run;
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child. getrusage with RUSAGE_CHILDREN would give the largest
    // peak among all children waited for so far, so a small run after a big one would show the big
    // one's memory.
    wait4(pid, &status, 0, &usage);
    run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    run.output = fileText(outputFile);
    return run;
}

Run fastestOf(int runs, const std::vector<std::string>& command, const fs::path& folder) {
    Run best = spawnAndMeasure(command, folder);
    for (int i = 1; i < runs && best.status == 0; ++i) {
        Run run = spawnAndMeasure(command, folder);
        // A failed run replaces the best one however long it took, and the loop condition then
        // ends the series. One failure in N runs is thus reported and not hidden behind a faster
        // success.
        if (run.status != 0 || run.wallSeconds < best.wallSeconds) best = run;
    }
    return best;
}

// The game seconds a headless run reports on its last line.
std::optional<double> gameSeconds(const std::string& output) {
    constexpr std::string_view kMarker = " game seconds in ";
    std::size_t marker = output.rfind(kMarker);
    if (marker == std::string::npos) return std::nullopt;
    // Steps back from the marker to the space before the number. In "ran 12.5 game seconds in 3 s"
    // the marker starts at 8 and the space is at 3, so parsing starts at 4 and strtod stops after
    // 12.5.
    std::size_t start = output.rfind(' ', marker - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return std::strtod(output.c_str() + start, nullptr);
}

std::vector<std::string> lisaJohnCommand(const std::string& program, const fs::path& replay, const std::string& mode,
                                         const fs::path& folder) {
    // Trace, shots and settings carry the draw mode in their names, so the second mode neither
    // overwrites the first one's trace nor starts from its settings.
    std::vector<std::string> command = {program, "--headless", "--draw", mode, "--replay", replay.string(),
                                        "--trace", (folder / (mode + ".jsonl")).string(),
                                        "--shots", (folder / ("shots-" + mode)).string(), "--settings",
                                        (folder / ("settings-" + mode + ".json")).string()};
    // Started as its tests start it: the replay is timed to its seed, and one whose level no button
    // reaches names its level or scene class. Both draw modes need one seed to compare their traces.
    std::vector<std::string> options = host::replayRunOptions(fileText(replay));
    if (std::find(options.begin(), options.end(), "--seed") == options.end()) options.insert(options.end(), {"--seed", "1"});
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

std::string decimal(double value, int places) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

void printRow(const std::string& name, const Run& run, std::optional<double> game, const std::string& note) {
    // The temporary strings from decimal live until the printf call is over, so their c_str
    // pointers hold. 120 game seconds in 8 wall seconds print as 15.0; without a game time both
    // columns show a dash.
    std::printf("%-22s %9.1f %9s %8.2f %13s  %s\n", name.c_str(), run.peakMiB, game ? decimal(*game, 1).c_str() : "-",
                run.wallSeconds, game ? decimal(*game / run.wallSeconds, 1).c_str() : "-", note.c_str());
}

int report(const std::string& program, const fs::path& replays, int runs, const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(replays))
        if (entry.path().extension() == ".replay") files.push_back(entry.path());
    // A directory is listed in no particular order; sorting keeps the rows of two reports in step.
    std::sort(files.begin(), files.end());

    std::printf("%-22s %9s %9s %8s %13s  %s\n", "run", "peak MiB", "game s", "wall s", "game s/wall s", "");
    Run bare = fastestOf(runs, {REPORT_BARE_WINDOW}, folder);
    printRow("bare window", bare, std::nullopt, bare.status == 0 ? "" : "failed: " + bare.output);

    int failures = bare.status == 0 ? 0 : 1;
    for (const fs::path& replay : files) {
        std::map<std::string, std::string> traces;
        for (const char* mode : kDrawModes) {
            Run run = fastestOf(runs, lisaJohnCommand(program, replay, mode, folder), folder);
            // Kept in memory because the file is named by mode alone and the next replay writes to
            // the same path.
            traces[mode] = fileText(folder / (std::string(mode) + ".jsonl"));
            std::string note;
            if (run.status != 0) note = "exit " + std::to_string(run.status) + ": " + run.output;
            else if (mode != std::string_view("every")) note = traces[mode] == traces["every"] ? "trace as every" : "TRACE DIFFERS";
            // Counts failed exits and differing traces. A good "every" run has an empty note, as
            // it has nothing to be compared with.
            if (!note.empty() && note != "trace as every") ++failures;
            printRow(replay.filename().string() + " " + mode, run, gameSeconds(run.output), note);
        }
    }
    std::printf("\npeak: the largest resident set of the process (ru_maxrss); wall: from start to exit.\n");
    return failures == 0 ? 0 : 1;
}

int split(const std::string& program, const fs::path& replay, const fs::path& folder) {
    const fs::path data = folder / "heap";
    std::vector<std::string> command = {"heaptrack", "-o", data.string()};
    for (const std::string& word : lisaJohnCommand(program, replay, "every", folder)) command.push_back(word);
    Run run = spawnAndMeasure(command, folder);
    if (run.status != 0) {
        std::fprintf(stderr, "replay_report: heaptrack failed (is it installed?):\n%s\n", run.output.c_str());
        return 1;
    }
    const fs::path stacks = folder / "stacks.txt";
    Run print = spawnAndMeasure({"heaptrack_print", "-f", data.string() + ".zst", "--flamegraph-cost-type", "peak",
                                 "-F", stacks.string(), "--print-peaks", "0", "--print-allocators", "0",
                                 "--print-temporary", "0", "--print-leaks", "0"},
                                folder);
    std::map<std::string_view, double> bytes;
    double total = 0.0;
    std::ifstream in(stacks);
    for (std::string line; std::getline(in, line);) {
        // Each line is a stack, a space and its cost in bytes. Function names can hold spaces
        // themselves, so the last space is the one that splits: "main;Image::decode 1048576" adds
        // 1.0 MiB to decoded pictures.
        std::size_t space = line.rfind(' ');
        if (space == std::string::npos) continue;
        double cost = std::strtod(line.c_str() + space + 1, nullptr);
        std::string_view stack(line.data(), space);
        std::string_view holder = "the rest";
        for (const HeapHolder& candidate : kHeapHolders) {
            bool named = std::any_of(candidate.frames.begin(), candidate.frames.end(),
                                     [&](std::string_view frame) { return stack.find(frame) != std::string_view::npos; });
            if (named) {
                holder = candidate.name;
                break;
            }
        }
        // The keys view string literals, from the table or "the rest", and so outlive the loop. A
        // view into line, such as stack, would dangle once the next line is read.
        bytes[holder] += cost;
        total += cost;
    }
    std::printf("%s drawing every frame: the heap at its peak, by holder\n", replay.filename().c_str());
    std::vector<std::pair<double, std::string_view>> sorted;
    for (const auto& [holder, cost] : bytes) sorted.emplace_back(cost, holder);
    // Sorting through reverse iterators puts the largest cost first.
    std::sort(sorted.rbegin(), sorted.rend());
    for (const auto& [cost, holder] : sorted) std::printf("%9.1f MiB  %.*s\n", cost / 1048576.0, int(holder.size()), holder.data());
    std::printf("%9.1f MiB  heap at its peak (%s)\n", total / 1048576.0, print.status == 0 ? "heaptrack_print" : "incomplete");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string program = REPORT_PROGRAM;
    fs::path replays = REPORT_REPLAYS;
    std::optional<fs::path> splitReplay;
    int runs = 1;
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        // An option counts only if a value follows it. One that ends the command line, or --runs
        // with a value that is not above zero, falls through to the usage text and exit code 2.
        if (i + 1 < argc && word == "--program") program = argv[++i];
        else if (i + 1 < argc && word == "--replays") replays = argv[++i];
        else if (i + 1 < argc && word == "--split") splitReplay = argv[++i];
        else if (i + 1 < argc && word == "--runs" && std::atoi(argv[i + 1]) > 0) runs = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: replay_report [--program PATH] [--replays DIR] [--runs N] [--split REPLAY]\n");
            return 2;
        }
    }
    // mkdtemp writes the folder's real name over the X's, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/replay-report-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("replay_report: mkdtemp");
        return 1;
    }
    const fs::path folder = pattern;
    int status = 0;
    if (splitReplay) {
        // A bare name is looked up in the replay folder, while "./a.replay" is taken as given.
        // This waits until the options are all read, so --replays may also come after --split.
        fs::path replay = splitReplay->has_parent_path() ? *splitReplay : replays / *splitReplay;
        status = split(program, replay, folder);
    } else {
        status = report(program, replays, runs, folder);
    }
    std::error_code ignored;
    // The error_code overload doesn't throw, so a folder that can't be removed leaves the exit
    // status as it was.
    fs::remove_all(folder, ignored);
    return status;
}
