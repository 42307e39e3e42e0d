/*
 * Turns replay text into a list of checked commands, or into one error with its file and line.
 * parseReplay cuts the comment off each line, splits the rest into words, reads the time and the
 * verb, and lets the verb's row in kKinds choose how the arguments are checked. Host lines are
 * also checked against the native callback table, so a wrong name or argument shows up at parsing
 * and not in the middle of a run. Separately, replayRunOptions reads command line options from a
 * special comment that parseReplay skips.
 */
#include "host/ReplayScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "host/NativeCallbackTable.h"

namespace host {

namespace {

struct KindName {
    ReplayCommand::Kind kind;
    const char* name;
    int numbers;   // how many numeric arguments, -1 for commands with other arguments
};

constexpr KindName kKinds[] = {
    {ReplayCommand::Kind::Tap, "tap", 2},
    {ReplayCommand::Kind::Down, "down", 2},
    {ReplayCommand::Kind::Move, "move", 2},
    {ReplayCommand::Kind::Up, "up", 2},
    {ReplayCommand::Kind::Drag, "drag", 5},
    {ReplayCommand::Kind::TapOn, "tapon", -1},
    {ReplayCommand::Kind::Back, "back", 0},
    {ReplayCommand::Kind::Background, "background", 0},
    {ReplayCommand::Kind::Foreground, "foreground", 0},
    {ReplayCommand::Kind::Shot, "shot", -1},
    {ReplayCommand::Kind::WaitScene, "wait-scene", -1},
    {ReplayCommand::Kind::Host, "host", -1},
};

// Verbs match exactly, case included. The pointer leads into the constant table, and nullptr means
// an unknown verb.
const KindName* findKind(const std::string& name) {
    for (const KindName& k : kKinds) if (name == k.name) return &k;
    return nullptr;
}

// Splits on white space; "double quoted" words may hold spaces, and \" or \\ inside them.
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        // The carriage return counts as white space because getline leaves it at the end of lines
        // that finish in CR LF.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') { ++i; continue; }
        std::string word;
        // A quote has this meaning at the start of a word; inside an unquoted word it is an
        // ordinary character. A quoted word ends at its closing quote, so "a"b gives two words,
        // and "" gives an empty word that later checks must handle.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // A backslash before any other character is kept as it is, so "a\b" holds all
                // three characters.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) { word += line[i++]; continue; }
                if (c == '"') { closed = true; break; }
                word += c;
            }
            if (!closed) { error = "unterminated quote"; return false; }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // strtod also accepts "inf" and "nan", which isfinite refuses. errno catches overflow such as
    // 1e999, and the end pointer catches leftovers such as "1.5s".
    return errno == 0 && end == word.c_str() + word.size() && std::isfinite(out);
}

bool parseIndex(const std::string& word, int& out) {
    // Six digits at most keep the value within 999999, so atoi cannot overflow. Signs fail the
    // digit test, and 0 is refused because counting starts at 1.
    if (word.empty() || word.size() > 6) return false;
    for (char c : word) if (c < '0' || c > '9') return false;
    out = std::atoi(word.c_str());
    return out >= 1;
}

}  // namespace

const char* replayKindName(ReplayCommand::Kind kind) {
    for (const KindName& k : kKinds) if (k.kind == kind) return k.name;
    return "?";
}

ReplayParseResult parseReplay(const std::string& text, const std::string& fileName) {
    ReplayParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    // Drops the commands read so far, so a failed parse does not hand back half a script.
    auto fail = [&](const std::string& message) {
        result.error = fileName + ":" + std::to_string(lineNumber) + ": " + message;
        result.commands.clear();
        return result;
    };
    while (std::getline(in, raw)) {
        ++lineNumber;
        // A # outside quotes starts a comment.
        bool quoted = false;
        size_t cut = raw.size();
        for (size_t i = 0; i < raw.size(); ++i) {
            // Tracks quotes just to find the comment, before the words are split: in 1 shot "a#1"
            // # note the first # is kept and the line is cut at the second.
            if (raw[i] == '"' && (i == 0 || raw[i - 1] != '\\')) quoted = !quoted;
            if (raw[i] == '#' && !quoted) { cut = i; break; }
        }
        std::vector<std::string> words;
        std::string error;
        if (!splitWords(raw.substr(0, cut), words, error)) return fail(error);
        // Blank lines and lines with nothing but a comment end here, yet they were counted, so
        // error lines match the file.
        if (words.empty()) continue;
        if (words.size() < 2) return fail("expected TIME COMMAND");

        ReplayCommand command;
        command.line = lineNumber;
        std::string timeWord = words[0];
        // The plus sign is removed before the number is read, so a lone "+" leaves an empty word
        // and is refused as a bad time.
        if (!timeWord.empty() && timeWord[0] == '+') { command.relative = true; timeWord.erase(0, 1); }
        if (!parseNumber(timeWord, command.time) || command.time < 0) return fail("bad time \"" + words[0] + "\"");
        if (command.time > kMaxGameSeconds)
            return fail("time \"" + words[0] + "\" is beyond a day (at most 86400 seconds)");

        const std::string& verb = words[1];
        const KindName* kind = findKind(verb);
        if (!kind) return fail("unknown command \"" + verb + "\"");
        command.kind = kind->kind;
        std::vector<std::string> args(words.begin() + 2, words.end());

        if (kind->numbers >= 0) {
            if (static_cast<int>(args.size()) != kind->numbers)
                return fail(std::string(kind->name) + " takes " + std::to_string(kind->numbers) + " numbers");
            for (const std::string& a : args) {
                double v = 0;
                if (!parseNumber(a, v)) return fail("bad number \"" + a + "\"");
                // The fifth number of a drag is seconds and not a coordinate. Four numbers already
                // stored mean that this is the one: in drag 10 20 30 40 0.5 it is 0.5. It gets the
                // time limits in place of the coordinate limit.
                bool isDuration = command.kind == ReplayCommand::Kind::Drag && command.numbers.size() == 4;
                if (!isDuration && std::fabs(v) > kMaxCoordinate)
                    return fail("bad number \"" + a + "\" (a point lies within 1000000 of the origin)");
                if (isDuration && v < 0) return fail("drag takes a duration of 0 or more seconds");
                if (isDuration && v > kMaxGameSeconds) return fail("drag lasts at most 86400 seconds");
                command.numbers.push_back(static_cast<float>(v));
            }
        } else if (command.kind == ReplayCommand::Kind::TapOn) {
            if (args.empty() || args.size() > 2) return fail("tapon takes NAME [N]");
            // An empty name would match every node drawn from no file at all.
            if (args[0].empty()) return fail("tapon takes a file name, not \"\"");
            command.name = args[0];
            if (args.size() == 2 && !parseIndex(args[1], command.index))
                return fail("bad node number \"" + args[1] + "\" (1 or more)");
        } else if (command.kind == ReplayCommand::Kind::Host) {
            if (args.empty()) return fail("host takes NAME ARGS...");
            command.name = args[0];
            command.args.assign(args.begin() + 1, args.end());
            // The pointer is used for this check alone; the command keeps the name, and the player
            // looks it up again when the line runs.
            const NativeCallback* callback = findNativeCallback(command.name);
            if (!callback) return fail("unknown host callback \"" + command.name + "\" (--help lists them)");
            if (std::string problem = checkNativeArguments(*callback, command.args); !problem.empty()) return fail(problem);
        } else {
            // Shot and wait-scene are the kinds left for this branch.
            if (args.size() != 1) return fail(std::string(kind->name) + " takes one name");
            command.name = args[0];
            // A screenshot name is a file name inside the shots folder, never a path.
            if (command.kind == ReplayCommand::Kind::Shot &&
                (command.name.empty() || command.name[0] == '.' || command.name.find('/') != std::string::npos ||
                 command.name.find('\\') != std::string::npos))
                return fail("shot takes a plain file name, not a path: \"" + command.name + "\"");
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

// The marker must stand at the very start of a line, and the first such line decides, even if
// nothing follows it. "# run: --seed 7" gives "--seed" and "7". Words are split on white space
// without regard to quotes, so an option cannot hold a space.
std::vector<std::string> replayRunOptions(const std::string& text) {
    static constexpr std::string_view kRunLine = "# run:";
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind(kRunLine, 0) != 0) continue;
        std::istringstream words(line.substr(kRunLine.size()));
        std::vector<std::string> options;
        for (std::string word; words >> word;) options.push_back(word);
        return options;
    }
    return {};
}

}  // namespace host
