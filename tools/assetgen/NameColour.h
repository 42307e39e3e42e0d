// Stable hashing of names, and the colour a name's stand-in picture is filled with.
#pragma once

#include <cstdint>
#include <string_view>

#include "Entry.h"

namespace assetgen {

// 64-bit FNV-1a: the same text gives the same value on every machine and run.
std::uint64_t stableHash(std::string_view text);

// A light, saturated, opaque colour picked by the name's hash.
Rgba nameColour(std::string_view name);

// The colour scaled towards black (factor 0..1), alpha kept.
Rgba darker(Rgba colour, double factor);

// Black or white, whichever reads better on the colour.
Rgba textColourOn(Rgba background);

}  // namespace assetgen
