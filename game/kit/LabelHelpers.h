// Captions and buttons in one call, fitted to the window whatever their parent is.
#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/MenuItemImage.h"

namespace stage {
class Label;
class Node;
}  // namespace stage

namespace game {

// A label from the TrueType file (a missing one falls back to an installed face), anchored at
// (0.5, 0.7) on (x, y), scaled (kx, ky), tinted by the colour, tagged and added at z 1.
stage::Label* createLabel(stage::Node* parent, const std::string& text, const std::string& font, float x, float y,
                          float size, const stage::Color3B& color, int tag);
// The same with a system font name.
stage::Label* createLabelSystem(stage::Node* parent, const std::string& text, const std::string& font, float x,
                                float y, float size, const stage::Color3B& color, int tag);
// An image button scaled (kx, ky) in a one-item menu at (x, y), added at z 0; returns the item.
stage::MenuItemImage* createButton(stage::Node* parent, const std::string& normal, const std::string& pressed,
                                   const stage::MenuItemImage::Callback& callback, float x, float y);

}  // namespace game
