// Tagged diagnostic lines to stderr from a chosen level up, with sinks (the program's trace, tests)
// that see every line, debug included.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace stage {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string& tag, const std::string& text)>;
    // Called once per distinct (kind, file, part) when an asset cannot be found or read, or lacks a
    // part the game asks for. `part` names that part (kind "animation": the animation); else "".
    using MissingSink = std::function<void(const std::string& kind, const std::string& file, const std::string& part)>;

    static void debug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void info(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void warning(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void error(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static void write(LogLevel level, const std::string& tag, const std::string& text);

    // A missing or unreadable asset: one log line per (kind, file) for the life of the process,
    // and one call of each missing sink. Kinds: "picture", "skeleton", "atlas", "particle",
    // "font", "sound", "music". File and reason reach the log line escaped and cut (printable).
    static void missing(const std::string& kind, const std::string& file, const std::string& why = "");
    // A part that a readable asset lacks (kind "animation": an animation the skeleton file has not):
    // the line `file: no kind "part"` and one call of each missing sink, once per (kind, file, part).
    static void missingPart(const std::string& kind, const std::string& file, const std::string& part);
    // Forgets which missing assets were reported (tests start each case afresh).
    static void resetMissing();

    // Sinks get an id to remove them by. They run on whatever thread logged.
    static int addSink(Sink sink);
    static int addMissingSink(MissingSink sink);
    static void removeSink(int id);
    // Silences stderr (tests that provoke errors on purpose); sinks still run.
    static void setEchoToStderr(bool echo);
    // The lowest level that reaches stderr (default: info); sinks see every level.
    static void setStderrLevel(LogLevel level);
    static const char* levelName(LogLevel level);

private:
    static void vwrite(LogLevel level, const char* tag, const char* format, va_list args);
};

// printf-style formatting into a std::string.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace stage
