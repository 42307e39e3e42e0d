// Nodes the folder's scenes build alike: plain sprites at their own size, at a place or at the window
// centre; shadows under their owners; Lisa standing in her college outfit, with her shadow.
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

// A shadow drawn beneath its owner, in the owner's own space.
stage::Sprite* addShadow(stage::Node* owner, const std::string& file, const DesignPlace& place, float scale);
inline constexpr const char* kStandingGirlJson = "Stand_Bath_View.json";
inline constexpr const char* kStandingGirlAtlas = "Stand_Bath_View.atlas";
// Both girls' shadow, the standing one's and the one seen from the side.
inline constexpr const char* kGirlShadow = "Common_shadow.png";
inline constexpr float kGirlShadowScale = 1.5f;

// Lisa standing, on the parent at z 0, in her outfit "27" alone, looping `idle` on track 1 at the node
// scale given; her shadow stands at `shadowPlace` in her own space.
stage::SkeletonNode* addStandingGirl(stage::Node* parent, const DesignPlace& place, float scale, const char* idle,
                                     const DesignPlace& shadowPlace);

}  // namespace game
