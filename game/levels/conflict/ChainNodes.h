// Nodes the chain's scenes build alike: plain sprites at their own size, at a place or at the window
// centre; shadows under their owners; Lisa standing in her college outfit.
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"

namespace stage {
class Node;
class SkeletonNode;
class Sprite;
}  // namespace stage

namespace game {

stage::Sprite* addSprite(stage::Node* parent, const std::string& file, const stage::Vec2& place, int z = 0);
stage::Sprite* addAtWindowCentre(stage::Node* parent, const std::string& file, int z = 0);
// A shadow drawn beneath its owner, in the owner's own space.
stage::Sprite* addShadow(stage::Node* owner, const std::string& file, const DesignPlace& place, float scale);
// The standing girl shows her outfit "27" alone.
void wearCollegeOutfit(stage::SkeletonNode* girl);

}  // namespace game
