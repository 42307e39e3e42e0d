/*
 * Turns the text pieces of a manifest line into checked values, and throws LineError with a
 * readable message as soon as one is unacceptable. The check functions return nothing and pass by
 * not throwing, while the parse functions return the value. Sizes and ranges share integerPair,
 * which leans on parseInteger, and positiveSeconds adds bounds on top of parseNumber. No state is
 * shared, so the functions can be called in any order.
 */
#include "ManifestValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "TextFormat.h"

namespace assetgen {

namespace {

constexpr int kMaxPictureSide = 8192;
constexpr int kMaxPatternCount = 10000;

// Only the name is lower-cased, so the extensions passed in must already be lower case. The strict
// size comparison means a name that is nothing but the extension, such as ".png", does not match.
bool endsWithAny(const std::string& name, std::initializer_list<const char*> extensions) {
    const std::string lower = lowerCase(name);
    return std::any_of(extensions.begin(), extensions.end(), [&](const char* ext) {
        const std::string_view e{ext};
        return lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
    });
}

// Gives 0 to 15, or -1 for any other character, which callers must test before using the value.
// The cast to unsigned char is needed because tolower is undefined for negative values.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "AxB" into two whole numbers; any fault in either gives the one message.
std::pair<int, int> integerPair(const std::string& text, std::string_view separator, const std::string& message) {
    // Splits at the first separator. "200x120x3" therefore leaves "120x3" as the second part,
    // which parseInteger rejects.
    const auto at = text.find(separator);
    if (at == std::string::npos) throw LineError(message);
    try {
        return {parseInteger(text.substr(0, at), "first"), parseInteger(text.substr(at + separator.size()), "second")};
    } catch (const LineError&) {
        // Replaces parseInteger's message about "first" or "second" with the caller's, which shows
        // the whole text and the expected form.
        throw LineError(message);
    }
}

}  // namespace

std::string quote(const std::string& text) { return "\"" + text + "\""; }

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void checkFileName(const std::string& name) {
    if (name.empty()) throw LineError("empty file name");
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
        throw LineError("file name " + quote(name) + " must not contain a folder: the pack is one flat folder");
    // Comparing as unsigned char keeps bytes from 0x80 up, as found in UTF-8 names, from looking
    // negative and being taken for control characters.
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        throw LineError("file name " + quote(name) + " holds a control character");
    if (name == "." || name == ".." || name.starts_with(".assetgen") || name == "pack-index.txt")
        throw LineError("file name " + quote(name) + " is reserved for the generator");
}

// The extensions serve both as the test and as the wording of the message: ".png" and ".jpg" are
// reported as ".png or .jpg".
void checkExtension(const std::string& name, const char* kind, std::initializer_list<const char*> extensions) {
    if (endsWithAny(name, extensions)) return;
    std::string list;
    for (const char* ext : extensions) list += (list.empty() ? "" : " or ") + std::string(ext);
    throw LineError(std::string(kind) + " name " + quote(name) + " must end in " + list);
}

double parseNumber(const std::string& text, const std::string& what) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so the end pointer is compared to
    // refuse "1.5s". It also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end || !std::isfinite(value))
        throw LineError(what + " must be a number, got " + quote(text));
    return value;
}

int parseInteger(const std::string& text, const std::string& what) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // A number too large for int sets result.ec and fails here instead of wrapping. Leading spaces
    // and a plus sign are refused too, since from_chars skips neither.
    if (text.empty() || result.ec != std::errc{} || result.ptr != end)
        throw LineError(what + " must be a whole number, got " + quote(text));
    return value;
}

void checkAtlasName(const std::string& name, const char* what) {
    // Must come before the next test, because front() and back() are undefined on an empty string.
    if (name.empty()) throw LineError(std::string("empty ") + what + " name");
    if (name.find(':') != std::string::npos || name.front() == ' ' || name.back() == ' ')
        throw LineError(std::string(what) + " name " + quote(name) + " must hold no colon and no edge spaces");
}

std::pair<int, int> parseSize(const std::string& text) {
    const auto [w, h] = integerPair(text, "x", "size must be WxH in whole pixels (e.g. 200x120), got " + quote(text));
    if (w < 1 || h < 1 || w > kMaxPictureSide || h > kMaxPictureSide)
        throw LineError("size " + quote(text) + " out of range 1.." + std::to_string(kMaxPictureSide));
    return {w, h};
}

Rgba parseColour(const std::string& text) {
    const std::string message = "colour must be #RRGGBB or #RRGGBBAA, got " + quote(text);
    if (text.size() != 7 && text.size() != 9) throw LineError(message);
    if (text[0] != '#') throw LineError(message);
    // Alpha starts at 255, so the seven-character form gives an opaque colour.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw LineError(message);
        // i takes the values 1, 3, 5 and 7, and i / 2 maps them to channels 0 to 3. In "#FF8000"
        // the pair at i = 3 is "80", giving 8 * 16 + 0 = 128 for green.
        channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

std::string NamePattern::expand(int n) const {
    std::string digits = std::to_string(n);
    // Width is a minimum: with width 2, 7 becomes "07" while 123 stays "123". The comparison also
    // keeps the unsigned subtraction from wrapping.
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return prefix + digits + suffix;
}

NamePattern parsePattern(const std::string& name) {
    const auto percent = name.find('%');
    const std::string message = "pattern name " + quote(name) + " needs exactly one %d or %0Nd";
    if (percent == std::string::npos) throw LineError(message);
    NamePattern pattern;
    pattern.prefix = name.substr(0, percent);
    std::size_t pos = percent + 1;
    // Reads the optional zero and single width digit. For "Frame_%02d.png" the width becomes 2 and
    // pos moves on to the 'd'; for a plain "%d" pos already stands there and width stays 0.
    if (pos + 1 < name.size() && name[pos] == '0' && std::isdigit(static_cast<unsigned char>(name[pos + 1]))) {
        pattern.width = name[pos + 1] - '0';
        pos += 2;
    }
    if (pos >= name.size() || name[pos] != 'd') throw LineError(message);
    pattern.suffix = name.substr(pos + 1);
    // A second percent sign is refused, even "%%", so there is no way to write a literal one.
    if (pattern.suffix.find('%') != std::string::npos) throw LineError(message);
    return pattern;
}

std::pair<int, int> parseRange(const std::string& text) {
    const auto [first, last] = integerPair(text, "..", "range must be FIRST..LAST (e.g. 1..5), got " + quote(text));
    if (first < 0 || last < first) throw LineError("range " + quote(text) + " must count up from 0 or more");
    // The order of the checks matters: with both ends known to be 0 or more and in order, the
    // subtraction can't overflow. The range includes both ends, so 0..9999 is the longest accepted
    // from 0, with 10000 numbers.
    if (last - first >= kMaxPatternCount) throw LineError("range " + quote(text) + " is too long");
    return {first, last};
}

std::string stemOf(const std::string& name) {
    const auto dot = name.rfind('.');
    // A dot in first place does not start an extension, so ".png" is returned whole, while
    // "a.b.png" gives "a.b".
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The caller's low and high decide what is accepted, both ends included. The function itself does
// not demand a value above zero.
double positiveSeconds(const std::string& text, const std::string& what, double low, double high) {
    const double value = parseNumber(text, what);
    if (value < low || value > high)
        throw LineError(what + " " + quote(text) + " out of range " + formatNumber(low) + ".." + formatNumber(high));
    return value;
}

// A name[:seconds] item of an animations= list.

}  // namespace assetgen
