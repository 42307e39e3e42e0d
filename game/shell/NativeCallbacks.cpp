/*
 * Turns what the host supplies into values the game can work with: a number read from the start of
 * a text, and lists of links and paths in which unfit entries are blanked. The functions keep no
 * state and report bad input through their results, 0, false or an empty string.
 */
#include "game/shell/NativeCallbacks.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/platform/Application.h"

namespace game::native {

namespace {

constexpr size_t kMaxPathLength = 4096;

bool couldNameAFile(const std::string& path) {
    if (path.empty() || path.size() > kMaxPathLength) return false;
    for (char c : path) {
        // As a plain char, a UTF-8 byte above 0x7f may be negative and would fail the test below;
        // unsigned, it passes.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return false;
    }
    return true;
}

}  // namespace

int leadingInteger(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Gathered as a negative number: its range reaches INT_MIN.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 - (text[i] - '0');
        // Checked after each digit, so the long long cannot overflow however long the text is.
        // "-2147483648" is kept, "-2147483649" gives 0, and "12ab" gives 12.
        if (value < INT_MIN) return 0;
    }
    if (!negative) {
        if (value < -INT_MAX) return 0;
        value = -value;
    }
    return static_cast<int>(value);
}

bool isUsableHostPicture(const std::string& path) {
    if (!couldNameAFile(path)) return false;
    std::error_code error;
    // The error_code overloads report a failed lookup here instead of throwing.
    if (!std::filesystem::is_regular_file(path, error) || error) return false;
    auto bytes = std::filesystem::file_size(path, error);
    return !error && bytes > 0 && bytes <= kMaxPictureBytes;
}

std::vector<std::string> keptLinks(std::vector<std::string> urls) {
    // Unfit entries are emptied, not erased, so the remaining ones keep their index.
    for (std::string& url : urls)
        if (!stage::Application::isOpenableUrl(url)) url.clear();
    return urls;
}

std::vector<std::string> keptPaths(std::vector<std::string> paths) {
    for (std::string& path : paths)
        if (!couldNameAFile(path)) path.clear();
    return paths;
}

}  // namespace game::native
