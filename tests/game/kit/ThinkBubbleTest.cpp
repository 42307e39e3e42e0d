// The think bubble: the picture where the scene puts it with the thought lettered inside as the
// scene's style says, and a later thought in the same bubble.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/kit/ThinkBubble.h"

namespace game::test {
namespace {

// Makes a bubble from a style and reads back where the picture and its label ended up, then gives
// the same bubble new thoughts. The label is a child of the picture, so its place and z count
// within the bubble, while the picture's own place and z count within the layer. Colour is no part
// of the styles here, and both rows expect the same opaque blue.
TEST_F(KitTest, AThinkBubbleLettersItsThoughtInBlueAsTheStyleSays) {
    const struct {
        const char* name;
        ThoughtStyle style;
    } cases[] = {
        {"a TrueType file in a box, from its top left",
         {.font = "arial.ttf", .size = 25.0f, .box = {150.0f, 150.0f}, .anchor = {0.0f, 1.0f}, .place = {60.0f, 155.0f}}},
        {"a system font as large as the text, centred",
         {.font = "Arial Rounded MT Bold",
          .systemFont = true,
          .size = 21.0f,
          .place = {125.0f, 137.0f},
          .alignment = stage::TextHAlignment::CENTER,
          .z = 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThinkBubble made = ThinkBubble::add(layer, "Thinking_popup 1.png", {465.0f, 720.0f}, 7, "A thought.", c.style);
        ASSERT_NE(made.bubble, nullptr);
        ASSERT_NE(made.text, nullptr);
        EXPECT_EQ(made.bubble->getParent(), layer);
        EXPECT_EQ(made.bubble->getLocalZOrder(), 7);
        EXPECT_EQ(made.bubble->getPosition(), (stage::Vec2{465.0f, 720.0f}));
        EXPECT_EQ(made.bubble->getFileName(), "Thinking_popup 1.png");
        EXPECT_EQ(made.text->getParent(), made.bubble);
        EXPECT_EQ(made.text->getLocalZOrder(), c.style.z);
        EXPECT_EQ(made.text->getString(), "A thought.");
        EXPECT_EQ(made.text->getFontSize(), c.style.size);
        EXPECT_EQ(made.text->getAnchorPoint(), c.style.anchor);
        EXPECT_EQ(made.text->getPosition(), c.style.place);
        EXPECT_EQ(made.text->getTextColor(), (stage::Color4B{0, 0, 255, 255}));
        EXPECT_EQ(made.text->getHorizontalAlignment(), c.style.alignment);
    }
}

// The two calls to think differ in picture, mirror, text and size, so a value left over from the
// call before would show.
TEST_F(KitTest, ALaterThoughtChangesPictureMirrorTextAndSize) {
    ThinkBubble made = ThinkBubble::add(layer, "Thinking_popup 1.png", {}, 0, "First.",
                                        {.font = "Arial Rounded MT Bold", .systemFont = true, .size = 21.0f});
    // The size goes from 21 to 23 here, which shows that it follows the call and not the style
    // given at creation.
    made.think("Thinking_popup 2.png", true, "Second.", 23.0f);
    EXPECT_EQ(made.bubble->getFileName(), "Thinking_popup 2.png");
    EXPECT_TRUE(made.bubble->isFlippedX());
    EXPECT_EQ(made.text->getString(), "Second.");
    EXPECT_EQ(made.text->getFontSize(), 23.0f);
    // Passing false after true must turn the picture back: the mirror is set by each call rather
    // than only switched on.
    made.think("Thinking_popup 1.png", false, "Third.", 21.0f);
    EXPECT_FALSE(made.bubble->isFlippedX());
}

}  // namespace
}  // namespace game::test
