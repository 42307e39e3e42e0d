/*
 * Turns the list's text into a map from name to reason, one line at a time. Each line is trimmed,
 * blank and '#' lines are dropped, the quoted name is split off the front and the remainder
 * becomes the reason. A malformed line adds a message and parsing moves on, so one call can report
 * several mistakes.
 */
#include "DynamicNames.h"

#include <optional>

namespace assetpack {
namespace {

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// The quoted name at the start of the line (\" and \\ escaped); the rest of the line is left in `rest`.
std::optional<std::string> quotedName(std::string_view line, std::string_view& rest) {
    if (line.empty() || line[0] != '"') return std::nullopt;
    std::string name;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The character after a backslash is taken as it stands: `"a\"b" why` gives the name a"b
        // and leaves ` why` in rest.
        if (line[i] == '\\' && i + 1 < line.size()) {
            name += line[++i];
        } else if (line[i] == '"') {
            rest = line.substr(i + 1);
            return name;
        } else {
            name += line[i];
        }
    }
    // Without a closing quote there is no name, and rest is left unset.
    return std::nullopt;
}

}  // namespace

DynamicNames parseDynamicNames(std::string_view text) {
    DynamicNames names;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so messages carry the line's real
        // number.
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        const std::string where = std::to_string(lineNumber) + ": ";
        std::string_view rest;
        const auto name = quotedName(line, rest);
        if (!name || name->empty()) {
            names.errors.push_back(where + "a line starts with a quoted, non-empty name");
            continue;
        }
        const std::string_view reason = trimmed(rest);
        if (reason.empty()) names.errors.push_back(where + "\"" + *name + "\" needs a reason after it");
        else if (!names.reasons.emplace(*name, std::string(reason)).second)
            names.errors.push_back(where + "\"" + *name + "\" is listed twice");
    }
    return names;
}

}  // namespace assetpack
