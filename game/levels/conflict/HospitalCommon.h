// Places of level 7's two scenes: a design value converted by the window factors plus a term added in
// window units, on each axis. A value the scenes use unconverted has only the term.
#pragma once

namespace game::hospital {

struct Place {
    float x = 0.0f;     // times kx
    float addX = 0.0f;  // as it stands
    float y = 0.0f;     // times ky
    float addY = 0.0f;  // as it stands
};

constexpr Place design(float x, float y) { return {x, 0.0f, y, 0.0f}; }
constexpr Place unscaled(float x, float y) { return {0.0f, x, 0.0f, y}; }

// The hint hands' blink, one cycle: a wait, then opacity targets reached in these times.
struct Fade {
    float seconds = 0.0f;
    unsigned char opacity = 0;
};
inline constexpr float kBlinkWait = 5.0f;
inline constexpr Fade kBlinkFades[] = {{0.2f, 0}, {0.3f, 255}, {0.3f, 0}, {0.3f, 255},
                                       {0.3f, 0}, {0.3f, 255}, {0.2f, 0}};

inline constexpr float kParked = 100000.0f;
inline constexpr int kSkeletonTrack = 1;

}  // namespace game::hospital
