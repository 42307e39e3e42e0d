// A point of the 768 × 1024 design frame as a screen's layout gives it, with the terms that are added
// after fitting: I5_Width counted on y or x (+1 adds it, -1 takes it away) and a term for the tall layout.
// Levels, the kit and the variant table write their places this way and fit them with one function.
#pragma once

#include "engine/base/Math.h"

namespace game {

struct DesignPlace {
    float x = 0.0f;
    float y = 0.0f;
    float yI5 = 0.0f;    // times I5_Width, added to y after fitting
    float xI5 = 0.0f;    // times I5_Width, added to x after fitting
    float tallY = 0.0f;  // added to y after fitting, only while the tall layout is on
    float addX = 0.0f;   // added to x after fitting
    float addY = 0.0f;   // added to y after fitting
};

// (x · kx, y · ky) for the window the director reports now, plus the unconverted terms.
stage::Vec2 fitted(const DesignPlace& place);

}  // namespace game
