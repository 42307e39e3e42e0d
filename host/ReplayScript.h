// The replay file of the desktop program: one timed input command per line, parsed up front so a
// bad line is reported before the game starts.
#pragma once

#include <string>
#include <vector>

namespace host {

// A day of game time is far beyond any test run: longer times, waits and drags are typing mistakes.
inline constexpr double kMaxGameSeconds = 86400.0;
// Touches may land off screen (the game parks buttons at 100000), but not beyond this.
inline constexpr double kMaxCoordinate = 1.0e6;

struct ReplayCommand {
    enum class Kind { Tap, Down, Move, Up, Drag, TapOn, Back, Background, Foreground, Shot, WaitScene, Host };

    Kind kind = Kind::Tap;
    // Absolute game seconds, or an offset from the previous command (or from the end of the last
    // wait-scene) when relative is true.
    double time = 0.0;
    bool relative = false;
    std::vector<float> numbers;      // tap/down/move/up: x y; drag: x1 y1 x2 y2 seconds
    std::string name;                // tapon: file; shot: picture name; wait-scene: class; host: callback
    int index = 0;                   // tapon: the N-th node drawn from the file (1-based), 0 = front-most
    std::vector<std::string> args;   // host: the callback's arguments
    int line = 0;
};

struct ReplayParseResult {
    std::vector<ReplayCommand> commands;
    std::string error;               // "FILE:LINE: message" when parsing failed
    bool ok() const { return error.empty(); }
};

// Lines are `TIME COMMAND ARGS`; `#` starts a comment; names with spaces are written in double quotes.
ReplayParseResult parseReplay(const std::string& text, const std::string& fileName);
const char* replayKindName(ReplayCommand::Kind kind);

// A comment line `# run: OPTIONS` says how the replay is meant to be started (its seed, and its level
// or scene class when no button reaches it), for the tests and the report that play it; the program
// itself reads it as a comment. Its words, or nothing when the file has no such line.
std::vector<std::string> replayRunOptions(const std::string& text);

}  // namespace host
