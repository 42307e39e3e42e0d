// Reading the values of a manifest line: names, numbers, sizes, colours, ranges. Faults throw LineError.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Entry.h"

namespace assetgen {

// What is wrong with the current line; the parser adds FILE:LINE.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string quote(const std::string& text);
std::string lowerCase(std::string text);

// Flat, printable and not one of the generator's own names.
void checkFileName(const std::string& name);
void checkExtension(const std::string& name, const char* kind, std::initializer_list<const char*> extensions);
// The atlas text keeps names on lines of their own: a colon would read as a property, edge spaces are trimmed.
void checkAtlasName(const std::string& name, const char* what);

double parseNumber(const std::string& text, const std::string& what);
int parseInteger(const std::string& text, const std::string& what);
std::pair<int, int> parseSize(const std::string& text);   // "WxH"
Rgba parseColour(const std::string& text);                // "#RRGGBB" or "#RRGGBBAA"
std::pair<int, int> parseRange(const std::string& text);  // "FIRST..LAST"
double positiveSeconds(const std::string& text, const std::string& what, double low, double high);

inline constexpr int kMaxRegionSide = 4096;   // one atlas page must hold the region

// "Hint_%d.png" or "Frame_%02d.png": the prefix, the zero-padded width and the suffix.
struct NamePattern {
    std::string prefix, suffix;
    int width{0};
    std::string expand(int n) const;
};
NamePattern parsePattern(const std::string& name);

// The name without its last extension.
std::string stemOf(const std::string& name);

}  // namespace assetgen
