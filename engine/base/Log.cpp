/*
 * Formats diagnostic lines and hands them to stderr and to registered sinks. The levelled
 * functions build the text and pass through write, which filters stderr but not the sinks. Missing
 * assets go through reportMissing, which drops repeats, writes a warning and then calls the
 * missing sinks. One LogState behind one mutex serves all of it.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Printable.h"

namespace stage {

namespace {

struct LogState {
    // Recursive because reportMissing calls Log::write while holding it, and a sink may itself
    // log.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    std::vector<std::pair<int, Log::MissingSink>> missingSinks;
    std::set<std::tuple<std::string, std::string, std::string>> reportedMissing;
    // Shared by both sink lists, so an id names one sink across the two and removeSink needs no
    // kind.
    int nextId = 1;
    bool echo = true;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& state() {
    // Built on first use, so logging also works from the static initialisers of other files.
    static LogState s;
    return s;
}

// Formats twice: once to measure, once to write. Measuring uses up an argument list, hence the
// copy. An encoding error and an empty result both give an empty string.
std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed <= 0) return {};
    std::string out(static_cast<size_t>(needed), '\0');
    // The extra byte is the terminator, which lands on the one std::string already keeps: "%d"
    // with 42 needs 2 characters and passes 3.
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = vformat(format, args);
    va_end(args);
    return out;
}

void Log::write(LogLevel level, const std::string& tag, const std::string& text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Relies on LogLevel being declared from least to most severe.
    if (s.echo && level >= s.stderrLevel)
        std::fprintf(stderr, "[%s] %s: %s\n", tag.c_str(), levelName(level), text.c_str());
    // Sinks run with the lock held, so other threads' lines wait for them. A sink must not add or
    // remove sinks from here, as that would change the list being walked.
    for (auto& [id, sink] : s.sinks) sink(level, tag, text);
}

void Log::vwrite(LogLevel level, const char* tag, const char* format, va_list args) {
    write(level, tag ? tag : "", vformat(format, args));
}

// Variable arguments cannot be passed on to another "..." function, so each level needs its own
// body that opens the list.
#define STAGE_LOG_LEVEL_FUNCTION(name, level)            \
    void Log::name(const char* tag, const char* format, ...) { \
        va_list args;                                    \
        va_start(args, format);                          \
        vwrite(level, tag, format, args);                \
        va_end(args);                                    \
    }
STAGE_LOG_LEVEL_FUNCTION(debug, LogLevel::Debug)
STAGE_LOG_LEVEL_FUNCTION(info, LogLevel::Info)
STAGE_LOG_LEVEL_FUNCTION(warning, LogLevel::Warning)
STAGE_LOG_LEVEL_FUNCTION(error, LogLevel::Error)
#undef STAGE_LOG_LEVEL_FUNCTION

namespace {

// Once per (kind, file, part): the line, then each missing sink.
void reportMissing(const std::string& kind, const std::string& file, const std::string& part, const std::string& line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Recorded before anyone is told, so a sink that reports the same asset again returns here and
    // does not recurse.
    if (!s.reportedMissing.emplace(kind, file, part).second) return;
    Log::write(LogLevel::Warning, "assets", line);
    for (auto& [id, sink] : s.missingSinks) sink(kind, file, part);
}

}  // namespace

void Log::missing(const std::string& kind, const std::string& file, const std::string& why) {
    // The reason is not part of the key: a second report of the same file with another reason is
    // dropped.
    reportMissing(kind, file, "",
                  "missing " + kind + " \"" + printable(file) + "\"" +
                      (why.empty() ? std::string() : " (" + printable(why, 240) + ")"));
}

void Log::missingPart(const std::string& kind, const std::string& file, const std::string& part) {
    reportMissing(kind, file, part, printable(file) + ": no " + kind + " \"" + printable(part) + "\"");
}

void Log::resetMissing() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.reportedMissing.clear();
}

int Log::addSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    // Returns the id just stored, then moves on to the next.
    return s.nextId++;
}

int Log::addMissingSink(MissingSink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.missingSinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::removeSink(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // An id that is not registered removes nothing.
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
    std::erase_if(s.missingSinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::setEchoToStderr(bool echo) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::setStderrLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

}  // namespace stage
