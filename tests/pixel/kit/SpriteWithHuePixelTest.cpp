// The hue sprite drawn through the GL renderer: a third of a turn makes red green, greys stay, the
// tint does nothing and opacity scales colour and alpha alike.
#include <gtest/gtest.h>

#include <numbers>

#include "pixel/GlTestContext.h"
#include "pixel/PixelTextures.h"
#include "engine/scene/Node.h"
#include "game/kit/SpriteWithHue.h"

namespace stage::test {
namespace {

using SpriteWithHuePixelTest = GlTest;

// One frame holds all six cases side by side, so each expectation reads its pixel from the same
// image.
TEST_F(SpriteWithHuePixelTest, DrawsThroughItsHueMatrix) {
    RefPtr<Node> root = Node::create();
    RefPtr<Texture2D> red = solidTexture(16, 16, Color4B(255, 0, 0, 255));
    RefPtr<Texture2D> grey = solidTexture(16, 16, Color4B(100, 100, 100, 255));
    const struct {
        // Borrowed: red and grey above keep the textures alive until the frame is drawn.
        Texture2D* texture;
        // In radians. At pi the expected 0, 170, 170 is full red with its own channel pushed below
        // zero and clamped, and green and blue at two thirds of 255.
        float hue;
        uint8_t opacity;
        Color3B tint;
        Color4B expected;  // over black
    } cases[] = {
        {red.get(), 0.0f, 255, Color3B::WHITE, {255, 0, 0, 255}},
        {red.get(), 2.0f * std::numbers::pi_v<float> / 3.0f, 255, Color3B::WHITE, {0, 255, 0, 255}},
        {red.get(), std::numbers::pi_v<float>, 255, Color3B::WHITE, {0, 170, 170, 255}},
        {grey.get(), 1.3f, 255, Color3B::WHITE, {100, 100, 100, 255}},
        {red.get(), 0.0f, 255, Color3B(0, 0, 255), {255, 0, 0, 255}},
        {red.get(), 0.0f, 128, Color3B::WHITE, {128, 0, 0, 255}},
    };
    // Positions step by 20 from 8 to 108; with 16-pixel textures that leaves 4 clear pixels
    // between neighbours.
    int x = 8;
    for (const auto& c : cases) {
        game::SpriteWithHue* sprite = game::SpriteWithHue::createWithTexture(c.texture);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(static_cast<float>(x), 64.0f);
        sprite->setHue(c.hue);
        sprite->setOpacity(c.opacity);
        sprite->setColor(c.tint);
        root->addChild(sprite);
        x += 20;
    }
    Image image = drawFrame(root.get());
    // This walk must repeat the start and step above, or a case is compared with its neighbour's
    // pixel.
    x = 8;
    for (const auto& c : cases) {
        EXPECT_TRUE(colorNear(pixelAt(image, x, 64), c.expected, 3)) << "hue " << c.hue << " at x " << x;
        x += 20;
    }
}

}  // namespace
}  // namespace stage::test
