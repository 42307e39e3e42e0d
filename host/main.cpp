// The desktop program lisa-john: the game in a window, or headless for replays, traces and screenshots.
#include <string>
#include <vector>

#include "host/Program.h"

int main(int argc, char** argv) { return host::programMain(std::vector<std::string>(argv + 1, argv + argc)); }
