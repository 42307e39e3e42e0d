// The built lisa-john run as a tester runs it: headless, offscreen, silent, with a trace and a
// settings file of its own in a temporary folder that goes when the run does.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"

namespace host::test {

using TraceEvents = std::vector<nlohmann::json>;

class ProgramRun {
public:
    // The folder's name starts with `name`; runs in parallel threads get folders of their own.
    explicit ProgramRun(const std::string& name);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    static std::string program();
    static bool programBuilt();
    // A replay kept with these tests, in tests/host/replays.
    static std::filesystem::path replay(const std::string& fileName);
    // How that replay is played: `more`, then the options of its `# run:` line (its seed, its level
    // or scene class), then --replay and its path.
    static std::vector<std::string> replayArguments(const std::string& fileName, std::vector<std::string> more = {});

    // lisa-john --headless --trace … --settings … ARGUMENTS; its exit status, or -1 when it could not
    // start, died of a signal or hung (killed after a few minutes).
    int run(const std::vector<std::string>& arguments);
    // As run(), windowed (SDL's offscreen driver stands in for the screen) or headless, calling
    // `whileRunning` with the program's process id as soon as it started (to signal it, say).
    int run(const std::vector<std::string>& arguments, bool windowed, const std::function<void(pid_t)>& whileRunning);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path shotsFolder() const { return folder_ / "shots"; }
    TraceEvents trace() const;
    // The replay's `shot NAME`, decoded; nothing when it was not saved.
    std::optional<stage::Image> shot(const std::string& name) const;
    // What the program printed, stdout and stderr together: replay errors, sanitizer reports.
    std::string output() const;

private:
    std::filesystem::path folder_;
};

// A JSON Lines trace. Strict: every line must be JSON, or the parse throws; otherwise blank lines are
// skipped and a torn line (a killed run) reads as a discarded value.
TraceEvents readTrace(const std::filesystem::path& file, bool strict = false);
TraceEvents eventsOf(const TraceEvents& trace, std::string_view kind);
// One event per line, for failure messages.
std::string listed(const TraceEvents& events);
// The file's bytes as they stand ("" when it cannot be read).
std::string fileText(const std::filesystem::path& file);

}  // namespace host::test
