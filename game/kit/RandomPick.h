// The game's random draws, all from the shared source that --seed sets: a 32-bit number, an entry of
// a list (the number modulo the list's length) and the two fractions the scenes make of a number.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/Random.h"

namespace game {

inline uint32_t randomDraw() { return stage::Random::shared().next(); }

// Any list with a size and an index: an array, a span, a vector. It must not be empty.
template <class List>
const auto& randomPick(const List& list) {
    return list[randomDraw() % std::size(list)];
}

// r / 2^32, in [0, 1), and r / (2^32 - 1), in [0, 1].
inline float randomBelowOne() { return static_cast<float>(randomDraw() / 4294967296.0); }
inline float randomUpToOne() { return static_cast<float>(randomDraw() / 4294967295.0); }

}  // namespace game
