// The program's start-up steps before the game launches: where files are read and saved, the
// settings store, the random seed, the sound backend and the host bridge.
#pragma once

#include <cstdint>
#include <string>

namespace host {

struct Options;
class TraceWriter;

// $XDG_DATA_HOME/lisa-john, or ~/.local/share/lisa-john.
std::string dataDirectory();
std::string defaultSettingsFile();
// The folder the running program lives in.
std::string executableDirectory();

// Search paths: --assets DIR (default: the stand-in pack), then the program's own assets/ folder;
// saved data goes to dataDirectory(). "" or why it cannot be.
std::string setUpFiles(const Options& options);
void setUpSettings(const Options& options);
// Seeds the shared random source with --seed or the clock, and returns the seed used.
uint64_t seedRandom(const Options& options);
// SDL_mixer; headless runs use SDL's dummy sound driver unless the user chose one.
void setUpAudio(bool headless);
// The desktop host bridge, writing host calls to the trace (which may be nullptr). Headless runs
// record web addresses instead of opening a browser.
void setUpHost(TraceWriter* trace, bool headless);

// Undoes all of the above, so the process (or the next test) starts clean.
void tearDown();

}  // namespace host
