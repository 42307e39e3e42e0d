/*
 * Turns one finger move into stamp points a unit apart and gives each tool its stamp offset and
 * tilt, keeping no state between calls.
 */
#include "game/levels/makeover/SpaStroke.h"

#include <cmath>

#include "game/levels/makeover/SpaScript.h"

namespace game::spa {

std::vector<stage::Vec2> strokePoints(const stage::Vec2& previous, const stage::Vec2& now) {
    std::vector<stage::Vec2> points;
    stage::Vec2 back = previous - now;
    float distance = std::sqrt(back.x * back.x + back.y * back.y);
    if (distance <= 1.0f) return points;
    int whole = static_cast<int>(distance);
    // A move of 3.5 units runs i from 3 to 0: four points, the first half a unit past the previous
    // location.
    for (int i = whole; i >= 0; --i) points.push_back(now + back * (static_cast<float>(i) / distance));
    return points;
}

StampPlace stampPlace(int tool, const stage::Vec2& point, const stage::Size& remover) {
    switch (tool) {
    case kCreamTool:
        return {point};
    case kDarkCircleTool:
        return {{point.x - remover.width / 2.5f, point.y + remover.height - 20.0f}};
    default:
        return {point + kBrushStampOffset, kBrushStampRotation};
    }
}

}  // namespace game::spa
