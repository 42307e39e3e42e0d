// Runs a command-line tool from an argv array, never through a shell, so names cannot change what it does.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// True when an executable of that name is on PATH.
bool toolOnPath(const std::string& name);

// Runs argv[0] (looked up on PATH) with the given arguments, output to /dev/null. True on exit status 0.
bool runTool(const std::vector<std::string>& argv);

}  // namespace assetgen
