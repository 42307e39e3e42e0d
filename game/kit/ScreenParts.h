// What every screen, popup and overlay of the game does as it comes up: the host's promotions
// hidden, and pictures placed as given.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace stage {
class Node;
class Sprite;
}  // namespace stage

namespace game {

// A screen coming up hides the host's home popup and its more-games button.
void hidePromotions();

// A picture placed as given, not fitted to the window; nullptr only when out of memory.
stage::Sprite* addPicture(stage::Node* parent, const std::string& file, const stage::Vec2& position, int z = 0);

}  // namespace game
