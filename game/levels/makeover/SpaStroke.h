// The geometry of level 9's painting: where the stamps of one finger move fall, and how each tool
// holds its stamp. Points are in the scene layer's space, which the canvases share.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace game::spa {

// About one stamp per unit of the path from the previous location to the new one, the previous end
// first and the new location last; none for a move of one unit or less.
std::vector<stage::Vec2> strokePoints(const stage::Vec2& previous, const stage::Vec2& now);

struct StampPlace {
    stage::Vec2 position;
    float rotation = 0.0f;
};

// The stamp for a point of the path: the cream's under the finger, the dark-circle remover's at its
// tip (the remover's content size gives it), the mask brush's tilted at the bristles.
StampPlace stampPlace(int tool, const stage::Vec2& point, const stage::Size& remover);

}  // namespace game::spa
