/*
 * Reads the program's arguments into Options and builds the help text, both from one table of
 * option specs. parseCommandLine finds each word's spec, settles where its value comes from and
 * hands it to apply, which checks and stores it. The first error ends the reading, and its text
 * goes back in the result. Clashes between options are checked after the last word, so the order
 * of the arguments does not matter there.
 */
#include "host/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>

#include "game/core/LevelRegistry.h"
#include "host/NativeCallbackTable.h"
#include "host/ReplayScript.h"

namespace host {

namespace {

constexpr int kMaxWindowSide = 16384;
// The message for a bad --until in apply spells its limit out as 86400, so a change of this limit
// needs a change there too.
constexpr double kMaxUntil = kMaxGameSeconds;

enum class Option { Assets, Window, Headless, Draw, Seed, Replay, Trace, LogLevel, Until, Shots, Settings, Level, Start, Help };

// An option is stored in one of two ways: through its text member, or by its own case in apply.
// Without a value name it is a flag.
struct OptionSpec {
    Option option;
    const char* name;
    const char* value;                     // nullptr for a flag
    std::string Options::*text = nullptr;  // an option that only keeps its text
    const char* help = "";
};

// Serves both the lookup and the help, which lists the options in this order. Defaults and ranges
// named in the texts are plain words: they have to be kept in step with Options and the checks in
// apply.
constexpr OptionSpec kOptions[] = {
    {Option::Assets, "--assets", "DIR", &Options::assetsDir, "asset folder searched first (default: the stand-in pack)"},
    {Option::Window, "--window", "WxH", nullptr, "drawing size in pixels (default 768x1024; a window is scaled to fit the screen)"},
    {Option::Headless, "--headless", nullptr, nullptr, "no window: fixed 1/60 s frames as fast as possible, offscreen GL"},
    {Option::Draw, "--draw", "every|shots", nullptr,
     "with --headless: rasterise every frame (default), or only those a shot and the last frame need"},
    {Option::Seed, "--seed", "N", nullptr, "seed of the game's random source (default: from the clock, printed)"},
    {Option::Replay, "--replay", "FILE", &Options::replayFile, "input script, one timed command per line (see below)"},
    {Option::Trace, "--trace", "FILE", &Options::traceFile, "write the run's events as JSON Lines"},
    {Option::LogLevel, "--log-level", "LEVEL", nullptr,
     "log lines on stderr from LEVEL up: debug, info, warning (default) or error"},
    {Option::Until, "--until", "SECONDS", nullptr, "stop after this many game seconds"},
    {Option::Shots, "--shots", "DIR", &Options::shotsDir, "folder for the replay's screenshots (created when needed)"},
    {Option::Settings, "--settings", "FILE", &Options::settingsFile,
     "settings file (default: $XDG_DATA_HOME/lisa-john/settings.json)"},
    {Option::Level, "--level", "N", nullptr, "after start-up go straight to level N (1 to 13)"},
    {Option::Start, "--start", "CLASS", &Options::startClass, "after start-up go to the registered scene class CLASS"},
    {Option::Help, "--help", nullptr, nullptr, "show this text"},
};

struct ReplayHelp {
    const char* usage;
    const char* help;
};

// Feeds only usageText: a command added here is described to the user but not thereby understood
// by a replay.
constexpr ReplayHelp kReplayCommands[] = {
    {"tap X Y", "touch down, one frame, up (design frame: 768 x 1024, x right, y up)"},
    {"down X Y / move X Y / up X Y", "one touch phase"},
    {"drag X1 Y1 X2 Y2 SECONDS", "down, a move every frame along the line, up"},
    {"tapon NAME [N]", "tap the front-most visible node drawn from picture or skeleton NAME (N: the N-th, back to front)"},
    {"back", "the back key"},
    {"background / foreground", "the app leaves and comes back"},
    {"shot NAME", "save the frame as NAME.png in --shots"},
    {"wait-scene CLASS", "wait (at most 60 game seconds) until the running scene's layer is a CLASS"},
    {"host NAME ARGS...", "call the game's native callback NAME from another thread"},
};

constexpr stage::LogLevel kLogLevels[] = {stage::LogLevel::Debug, stage::LogLevel::Info, stage::LogLevel::Warning,
                                          stage::LogLevel::Error};

// Takes digits only, so a sign, a space or an empty text fails, and out is untouched on failure.
// max must be at least 9, or the subtraction in the overflow test would wrap.
bool parseDecimal(const std::string& text, uint64_t max, uint64_t& out) {
    if (text.empty() || text.size() > 20) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so value can never overflow. With max 16384, "16385" reaches
        // value 1638 and digit 5: (16384 - 5) / 10 is 1637, so it is refused, while a last digit 4
        // gives 1638 and passes.
        if (value > (max - digit) / 10) return false;
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

// Splits at the first x. "768x1024" gives 768 and 1024; "1x2x3" fails because "2x3" is not a
// number, and a missing side fails as empty. Both sides are checked before either result is
// written.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    uint64_t w = 0, h = 0;
    if (!parseDecimal(text.substr(0, x), kMaxWindowSide, w) || !parseDecimal(text.substr(x + 1), kMaxWindowSide, h))
        return false;
    if (w == 0 || h == 0) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool parseSeconds(const std::string& text, double& out) {
    // strtod would skip a leading space and accept a sign, so these are turned away before it
    // runs.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // The end must be that of the whole text, so "5s" fails. strtod also reads "inf" and "nan",
    // which the finite test refuses; errno catches a number out of range.
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    if (value <= 0.0 || value > kMaxUntil) return false;
    out = value;
    return true;
}

const OptionSpec* findOption(const std::string& name) {
    for (const OptionSpec& spec : kOptions)
        if (name == spec.name) return &spec;
    return nullptr;
}

// Applies one option's value; the error text when it is not acceptable.
std::string apply(const OptionSpec& spec, const std::string& value, Options& out) {
    // Options that only keep their text are done here. An empty value, as in "--trace=", gets the
    // same error as a missing one.
    if (spec.text) {
        if (value.empty()) return std::string(spec.name) + " needs " + spec.value;
        out.*spec.text = value;
        return {};
    }
    switch (spec.option) {
        case Option::Window:
            if (!parseWindowSize(value, out.windowWidth, out.windowHeight))
                return "--window takes WIDTHxHEIGHT in pixels, each 1 to " + std::to_string(kMaxWindowSide) +
                       ", not \"" + value + "\"";
            return {};
        case Option::Draw:
            if (value == "every") out.draw = DrawMode::Every;
            else if (value == "shots") out.draw = DrawMode::Shots;
            else return "--draw takes every or shots, not \"" + value + "\"";
            return {};
        case Option::Seed: {
            uint64_t seed = 0;
            if (!parseDecimal(value, UINT64_MAX, seed)) return "--seed takes a whole number 0 or more, not \"" + value + "\"";
            out.seed = seed;
            return {};
        }
        case Option::Until: {
            double seconds = 0.0;
            if (!parseSeconds(value, seconds))
                return "--until takes game seconds, more than 0 and at most 86400, not \"" + value + "\"";
            out.until = seconds;
            return {};
        }
        case Option::LogLevel:
            // The accepted words are whatever the log itself calls its levels, so only the error
            // text below lists them by hand.
            for (stage::LogLevel level : kLogLevels)
                if (value == stage::Log::levelName(level)) {
                    out.logLevel = level;
                    return {};
                }
            return "--log-level takes debug, info, warning or error, not \"" + value + "\"";
        case Option::Level: {
            uint64_t level = 0;
            // The 1000 only keeps the number small enough for the cast to int; the registry's
            // first and last level set the real range. Whether that level is registered is checked
            // later, in checkRequestedStart.
            if (!parseDecimal(value, 1000, level) || level < game::LevelRegistry::kFirstLevel ||
                level > game::LevelRegistry::kLastLevel)
                return "--level takes a level from 1 to 13, not \"" + value + "\"";
            out.level = static_cast<int>(level);
            return {};
        }
        case Option::Headless: out.headless = true; return {};
        case Option::Help: out.help = true; return {};
        // Text options have returned above, so none gets here. A new option with neither a text
        // member nor a case would be accepted and its value dropped.
        default: return {};
    }
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    std::set<Option> seen;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        std::string name = word;
        std::optional<std::string> inlineValue;
        // Only a word that starts with -- is split, and at its first equals sign, so "--trace=a=b"
        // gives the value "a=b".
        if (size_t equals = word.find('='); word.rfind("--", 0) == 0 && equals != std::string::npos) {
            name = word.substr(0, equals);
            inlineValue = word.substr(equals + 1);
        }
        const OptionSpec* spec = findOption(name);
        if (!spec) {
            // The word is quoted whole, with its =VALUE, as the user typed it.
            result.error = word.rfind("-", 0) == 0 ? "unknown option \"" + word + "\"" : "unexpected argument \"" + word + "\"";
            return result;
        }
        // Keyed by the option, not the spelling, so "--seed 1 --seed=2" is caught as a repeat.
        if (!seen.insert(spec->option).second) {
            result.error = std::string(spec->name) + " is given twice";
            return result;
        }
        std::string value;
        if (spec->value) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                // Stepping i keeps the loop from reading the value again as an option. The word is
                // taken whatever it looks like, even with a leading dash.
                value = arguments[++i];
            } else {
                result.error = std::string(spec->name) + " needs " + spec->value;
                return result;
            }
        } else if (inlineValue) {
            result.error = std::string(spec->name) + " takes no value";
            return result;
        }
        // apply returns an empty text on success, which leaves the result ok. On an error the
        // options keep what was applied so far, so callers should look at ok() first.
        result.error = apply(*spec, value, result.options);
        if (!result.ok()) return result;
    }
    if (result.options.level && !result.options.startClass.empty()) result.error = "--level and --start exclude each other";
    // Asks whether --draw was given, not what it holds, because "--draw every" leaves the same
    // value as the default. The ok() test keeps an earlier error from being overwritten.
    if (result.ok() && seen.count(Option::Draw) && !result.options.headless) result.error = "--draw needs --headless";
    return result;
}

// The synopsis is written by hand, while the lists below come from the tables; a new option has to
// be added to both.
std::string usageText() {
    std::string text =
        "usage: lisa-john [--assets DIR] [--window WxH] [--headless [--draw every|shots]] [--seed N] [--replay FILE]\n"
        "                 [--trace FILE] [--log-level LEVEL] [--until SECONDS] [--shots DIR] [--settings FILE]\n"
        "                 [--level N | --start CLASS] [--help]\n"
        "\noptions:\n";
    auto column = [](std::string left, size_t width) {
        // Pads to the width but leaves at least one space, so an entry too long for its column
        // still stands apart from its help: 25 characters in a column of 22 become 26.
        left.resize(std::max(left.size() + 1, width), ' ');
        return left;
    };
    for (const OptionSpec& spec : kOptions) {
        std::string left = std::string("  ") + spec.name + (spec.value ? std::string(" ") + spec.value : "");
        text += column(left, 22) + spec.help + "\n";
    }
    text +=
        "\nA headless run ends at --until, or one frame after the replay's last command, or else after 10 game "
        "seconds.\n"
        "\nreplay file: one command per line, \"TIME COMMAND ARGS\", # starts a comment, \"quotes\" hold spaces.\n"
        "TIME is absolute game seconds, or +S after the previous line (after wait-scene: after the scene appeared).\n"
        "Times and drags last at most 86400 seconds; points lie within 1000000 of the origin.\n";
    for (const ReplayHelp& command : kReplayCommands) text += column("  " + std::string(command.usage), 34) + command.help + "\n";
    text += "\nhost callbacks (host NAME ARGS...):\n";
    // A callback without arguments has an empty text there, not a null one, since its first
    // character is read to decide on the space.
    for (const NativeCallback& callback : nativeCallbacks())
        text += column("  " + std::string(callback.name) + (*callback.arguments ? " " : "") + callback.arguments, 52) +
                callback.help + "\n";
    text +=
        "\ntrace events (one JSON object a line, each with t in game seconds and ev): scene, add, sfx, sfx-stop,\n"
        "music, music-stop, volume, host (the game calls its host), callback (a host line of the replay, at the\n"
        "frame the game runs it), url, log (level, tag, text: every line, debug included), missing, touch.\n";
    text +=
        "\nexit status: 0 done, 2 bad options, replay or trace, 1 the program could not start or the trace\n"
        "could not be written, 128 + N stopped by signal N (SIGINT, SIGTERM).\n";
    return text;
}

}  // namespace host
