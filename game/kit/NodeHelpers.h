// One-call node creation for scenes, popups and overlays: make, place, fit to the window and add.
// Positions are used as given, in the parent's space. Every node returned is owned by its parent.
#pragma once

#include <string>

#include "engine/base/Math.h"

namespace stage {
class Node;
class ParticleSystem;
class Sprite;
class Texture2D;
}  // namespace stage

namespace game {

// Tags of the loading cover's three nodes.
inline constexpr int kLoadingBackgroundTag = 7777;
inline constexpr int kLoadingSpinnerTag = 7778;
inline constexpr int kLoadingTitleTag = 7779;

// A sprite from the picture, added to the parent (z 0 unless given). Under a layer (any layer
// subclass) it takes the window's scale (kx, ky); under any other node it keeps scale 1 and inherits
// its parent's. A null parent is refused with a log line and gives nullptr.
stage::Sprite* createSprite(stage::Node* parent, const std::string& file, float x, float y);
stage::Sprite* createSprite(stage::Node* parent, const std::string& file, float x, float y, int z);
stage::Sprite* createSprite(stage::Node* parent, const std::string& file, const stage::Vec2& position);
stage::Sprite* createSprite(stage::Node* parent, const std::string& file, const stage::Vec2& position, int z);
// The same on a texture already loaded; nullptr for a null texture.
stage::Sprite* createSprite(stage::Node* parent, stage::Texture2D* texture, float x, float y, int z);

// A full-window background at the window centre: the tall-screen picture unscaled when one is given
// and the tall layout is on, otherwise the first picture stretched by (kx, ky).
stage::Sprite* createBackground(stage::Node* parent, const std::string& file, const char* tallScreenFile);

// A particle system from the file at the position, added at z; the flags stop its emission at once
// and let it remove itself from the parent once finished.
stage::ParticleSystem* AddParticle(stage::Node* parent, const std::string& file, const stage::Vec2& position,
                                   bool stopNow, bool autoRemove, int z);

// Whether the point, in the node's parent's space, falls in the node's bounding box; never for a
// null node.
bool boxContains(const stage::Node* node, const stage::Vec2& point);

// Whether the point (in the space node's coordinates) falls on the node: its bounding box when the
// space is its parent, else a box of the node's size centred on where the space sees the node.
bool isObjectIntersect(const stage::Vec2& point, stage::Node* node, stage::Node* space);

// The format applied to one integer.
std::string getFormatedString(const char* format, int value);

// Stored counters in the settings store; an absent key counts as 0.
void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);

// The full-window loading cover (background, spinner, title) and its removal by tag.
void AddLoadingScreen(stage::Node* parent);
void RemoveLoadingScreen(stage::Node* parent);

}  // namespace game
