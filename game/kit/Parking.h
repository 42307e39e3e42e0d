// Where a node goes that leaves the scene for good, or a button that is never offered: far outside
// the window, instead of being removed, so that what points at it stays valid.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace game {

inline constexpr stage::Vec2 kParkedPlace{100000.0f, 100000.0f};

inline void park(stage::Node* node) { node->setPosition(kParkedPlace); }

}  // namespace game
