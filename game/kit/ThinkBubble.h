// A character's thought: a bubble picture with the thought's text inside it, in blue. The scene
// decides how the bubble comes and goes (shown and hidden, or grown from scale 0 and shrunk back).
#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/render/TextAlignment.h"

namespace stage {
class Label;
class Node;
class Sprite;
}  // namespace stage

namespace game {

// How a scene's thoughts are lettered.
struct ThoughtStyle {
    const char* font = "";
    bool systemFont = false;  // a system font name, else a TrueType file
    float size = 0.0f;
    stage::Size box{};  // zero: as large as the text
    stage::Vec2 anchor{0.5f, 0.5f};
    stage::Vec2 place{};  // in the bubble's own space
    stage::TextHAlignment alignment = stage::TextHAlignment::LEFT;
    int z = 0;  // in the bubble
};

class ThinkBubble {
public:
    // The picture at the place (already fitted), unscaled, added to the parent at z, with the text in
    // it.
    static ThinkBubble add(stage::Node* parent, const std::string& picture, const stage::Vec2& place, int z,
                           const std::string& text, const ThoughtStyle& style);

    // Another thought in the same bubble: its picture, mirrored or not, its text and the text's size.
    void think(const std::string& picture, bool mirrored, const std::string& thought, float textSize);

    // Nodes of the scene graph.
    stage::Sprite* bubble = nullptr;
    stage::Label* text = nullptr;
};

}  // namespace game
