/*
 * Appends values to one string as fields parted by single spaces. Numbers go through
 * std::to_chars, which ignores the locale, so equal values give equal text.
 */
#include "TextFormat.h"

#include <charconv>
#include <cstdio>

namespace assetgen {

std::string formatNumber(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // No null is written by to_chars, so the end comes from result.ptr.
    return std::string(buffer, result.ptr);
}

void TextFormat::separate() {
    if (!text_.empty()) text_ += ' ';
}

TextFormat& TextFormat::add(std::string_view text) {
    separate();
    text_ += '"';
    for (char c : text) {
        // Escaping keeps a quote inside a name from ending its field: a"b becomes "a\"b".
        if (c == '"' || c == '\\') text_ += '\\';
        text_ += c;
    }
    text_ += '"';
    return *this;
}

TextFormat& TextFormat::add(double value) {
    separate();
    text_ += formatNumber(value);
    return *this;
}

TextFormat& TextFormat::add(const Rgba& colour) {
    separate();
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x%02x", colour.r, colour.g, colour.b, colour.a);
    text_ += buffer;
    return *this;
}

}  // namespace assetgen
