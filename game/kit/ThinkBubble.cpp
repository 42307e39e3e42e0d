/*
 * Builds the bubble sprite with the label as its child, so the text follows the bubble when it is
 * moved or scaled. Later thoughts reuse the same two nodes through think.
 */
#include "game/kit/ThinkBubble.h"

#include "engine/base/Color.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game {

namespace {
constexpr stage::Color4B kThoughtColour{0, 0, 255, 255};
}  // namespace

ThinkBubble ThinkBubble::add(stage::Node* parent, const std::string& picture, const stage::Vec2& place, int z,
                             const std::string& text, const ThoughtStyle& style) {
    ThinkBubble made;
    made.bubble = stage::Sprite::create(picture);
    made.bubble->setPosition(place);
    parent->addChild(made.bubble, z);

    made.text = style.systemFont
                    ? stage::Label::createWithSystemFont(text, style.font, style.size, style.box, style.alignment)
                    : stage::Label::createWithTTF(text, style.font, style.size, style.box, style.alignment);
    made.text->setAnchorPoint(style.anchor);
    made.text->setPosition(style.place);
    made.text->setTextColor(kThoughtColour);
    made.bubble->addChild(made.text, style.z);
    return made;
}

// Sets all four properties on each call, so the mirroring or text size of the previous thought
// cannot carry over. The font, box, anchor, place and colour stay as add set them.
void ThinkBubble::think(const std::string& picture, bool mirrored, const std::string& thought, float textSize) {
    bubble->setTexture(picture);
    bubble->setFlippedX(mirrored);
    text->setString(thought);
    text->setFontSize(textSize);
}

}  // namespace game
