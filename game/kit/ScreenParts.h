// What every screen, popup and overlay of the game does as it comes up: the host's promotions
// hidden, pictures placed as given, and backgrounds stretched to a tall screen.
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

// The backgrounds are drawn for a 3:4 screen; on a tall screen (its layer squashed by the level's
// tall-screen rule) they stretch this much in height to fill it.
inline constexpr float kTallBackgroundScaleY = 1.3f;
// Stretches the background on a tall screen; elsewhere it stays as it is.
void stretchForTallScreen(stage::Node* background);

}  // namespace game
