// What a character of the introduction plays when its track holds nothing at all: a run of idle
// animations drawn at random, or, for Robin, now and then a secret told into John's ear.
#pragma once

#include <array>

namespace game::intro {

// Animations queued one after another on track 0; nullptr ends the run.
using IdleRun = std::array<const char*, 4>;

struct IdlePick {
    IdleRun run{};
    // Robin whispers to John instead: the scene plays that itself.
    bool secretTelling = false;
};

// Draws from the shared random source. `step` is the dialogue step now playing (0 before the first).
IdlePick pickIdleAnimations(int character, int step);

}  // namespace game::intro
