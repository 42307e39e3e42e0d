// The program's options, read strictly: an unknown option, a bad number or a clash is an error the
// user sees at once, with the usage, before anything starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace host {

// What a headless run rasterises: every frame, or only the frames a shot, or the run's end, needs.
enum class DrawMode { Every, Shots };

struct Options {
    std::string assetsDir;             // empty: the stand-in pack
    int windowWidth = 768;
    int windowHeight = 1024;
    bool headless = false;
    DrawMode draw = DrawMode::Every;
    std::optional<uint64_t> seed;      // none: from the clock
    std::string replayFile;
    std::string traceFile;
    stage::LogLevel logLevel = stage::LogLevel::Warning;  // the lowest that reaches stderr
    std::optional<double> until;       // game seconds
    std::string shotsDir;
    std::string settingsFile;          // empty: the user's data directory
    std::optional<int> level;
    std::string startClass;
    bool help = false;
};

struct CommandLineResult {
    Options options;
    std::string error;                 // one line, without the program name
    bool ok() const { return error.empty(); }
};

// The arguments after the program name. `--name VALUE` and `--name=VALUE` are both accepted.
CommandLineResult parseCommandLine(const std::vector<std::string>& arguments);

// Every option and every replay command, with the host callbacks a replay can call.
std::string usageText();

inline constexpr int kExitUsage = 2;

}  // namespace host
