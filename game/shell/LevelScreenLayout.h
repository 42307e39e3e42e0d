// Where the level select's buttons stand and on which page. Levels 7 and 9 belong to page 2 but are
// parked outside the window: the level select does not offer them.
#pragma once

#include "engine/base/Math.h"
#include "game/kit/Parking.h"

namespace game::level_select {

inline constexpr int kFirstPage = 1;
inline constexpr int kLastPage = 3;

inline constexpr stage::Vec2 kTopLeft{201.0f, 740.0f};
inline constexpr stage::Vec2 kTopRight{590.0f, 740.0f};
inline constexpr stage::Vec2 kBottomLeft{204.0f, 347.0f};
inline constexpr stage::Vec2 kBottomRight{593.0f, 347.0f};

struct ButtonPlace {
    int page = 0;
    stage::Vec2 position;
};

// By level, 1 first.
inline constexpr ButtonPlace kButtonPlaces[] = {
    {1, kTopLeft}, {1, kTopRight}, {1, kBottomLeft}, {1, kBottomRight},                                // 1-4
    {2, kTopLeft}, {2, kTopRight}, {2, kParkedPlace}, {2, kBottomLeft}, {2, kParkedPlace}, {2, kBottomRight},  // 5-10
    {3, kTopLeft}, {3, kTopRight}, {3, kBottomLeft},                                                   // 11-13
};

// A touch counts for a button when a square of this side around it meets a circle of this radius
// around the button's centre: generous for small fingers, up to about 150 points along an axis.
inline constexpr float kTouchSquare = 100.0f;
inline constexpr float kButtonRadius = 100.0f;

inline bool touchMeetsButton(const stage::Vec2& touch, const stage::Vec2& button) {
    stage::Rect square(touch.x - kTouchSquare / 2.0f, touch.y - kTouchSquare / 2.0f, kTouchSquare, kTouchSquare);
    return square.intersectsCircle(button, kButtonRadius);
}

}  // namespace game::level_select
