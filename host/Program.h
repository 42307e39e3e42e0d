// The program from its options to its exit status: start-up, the window or headless run, the
// replay and the trace, and a clean teardown, so that tests can run it more than once in-process.
#pragma once

#include <string>
#include <vector>

namespace host {

struct Options;

struct RunEnvironment {
    // Logic-only runs (tests): no OpenGL at all, the null renderer from the start.
    bool nullRenderer = false;
};

// Messages go to stderr. 0: done; 1: no window or OpenGL could start, or the trace could not be
// written; 2: bad replay, trace, assets, level or scene class, or a replay line that failed;
// 128 + N: stopped by signal N (SIGINT, SIGTERM) at a frame's end.
int runProgram(const Options& options, const RunEnvironment& environment = {});

// Reads the command line (without the program name) and runs; --help prints to stdout.
int programMain(const std::vector<std::string>& arguments);

}  // namespace host
