/*
 * Derives a repeatable colour from a name by hashing it and reading hue, saturation and value from
 * the hash, then converting these to RGB. Two further helpers work on any colour, giving a darker
 * shade and a text colour that contrasts with it.
 */
#include "NameColour.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

namespace {

std::uint8_t channel(double value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255)); }

Rgba fromHsv(double hue, double saturation, double value) {
    const double c = value * saturation;
    const double h = std::fmod(hue / 60.0, 6.0);
    // The middle channel, rising and falling within each 60 degree sector. Hue 90 gives h = 1.5
    // and x = c / 2, so case 1 yields r = c / 2, g = c.
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    const double m = value - c;
    return Rgba{channel(r + m), channel(g + m), channel(b + m), 255};
}

}  // namespace

Rgba nameColour(std::string_view name) {
    const std::uint64_t hash = stableHash(name);
    const double hue = static_cast<double>(hash % 360);
    // Saturation lands in 0.35 to 0.74 and value in 0.75 to 0.94, which keeps the colours pale
    // enough to stay light.
    const double saturation = 0.35 + static_cast<double>((hash >> 16) % 40) / 100.0;
    const double value = 0.75 + static_cast<double>((hash >> 32) % 20) / 100.0;
    return fromHsv(hue, saturation, value);
}

Rgba darker(Rgba colour, double factor) {
    auto scale = [&](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * factor)); };
    return Rgba{scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

Rgba textColourOn(Rgba background) {
    const double luminance = 0.299 * background.r + 0.587 * background.g + 0.114 * background.b;
    return luminance > 140 ? Rgba{20, 20, 20, 255} : Rgba{250, 250, 250, 255};
}

}  // namespace assetgen
