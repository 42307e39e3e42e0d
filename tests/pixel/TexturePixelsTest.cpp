// Pictures live on the GPU once drawn: the texture lets go of its own copy after the upload and
// makes it again (decodes the file, draws the text) only for a renderer that has none.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GlTestContext.h"
#include "PixelTextures.h"
#include "engine/platform/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace stage::test {
namespace {

using TexturePixelsTest = GlTest;

TEST_F(TexturePixelsTest, APictureDrawsTheSameInLaterFramesAndForANewRendererHoldingOnlyPixelsNothingCouldRemake) {
    struct Case {
        const char* what;
        std::function<Node*()> make;
        bool keepsPixels;
    };
    const Case cases[] = {
        {"a PNG file", [] { return Sprite::create("rgba 3x2.png"); }, false},
        {"a JPEG file", [] { return Sprite::create("photo 5x4.jpg"); }, false},
        {"a label", [] { return Label::createWithTTF("Hg", "arial.ttf", 40); }, false},
        {"pixels made in memory", [] { return Sprite::createWithTexture(solidTexture(4, 4, Color4B(0, 200, 0, 255))); },
         true},
    };
    for (const Case& c : cases) {
        Files::instance().setSearchPaths({std::string(STAGE_FIXTURES_DIR) + "/pictures"});
        RefPtr<Node> node = c.make();
        ASSERT_NE(node, nullptr) << c.what;
        node->setPosition(64, 64);
        if (!dynamic_cast<Label*>(node.get())) node->setScale(96.0f / node->getContentSize().width);
        auto texture = [&] {
            auto* label = dynamic_cast<Label*>(node.get());
            return label ? label->getTexture() : static_cast<Sprite*>(node.get())->getTexture();
        };
        const Image blank = drawFrame(Node::create());

        Image first = drawFrame(node.get());
        EXPECT_NE(first.rgba, blank.rgba) << c.what << " drew nothing";
        ASSERT_NE(texture(), nullptr) << c.what;
        EXPECT_EQ(texture()->holdsPixels(), c.keepsPixels) << c.what;
        EXPECT_EQ(drawFrame(node.get()).rgba, first.rgba) << c.what << ", second frame";

        // Sampling is the GPU copy's own business: changing it decodes nothing.
        texture()->setFilter(Texture2D::Filter::Nearest);
        drawFrame(node.get());
        EXPECT_EQ(texture()->holdsPixels(), c.keepsPixels) << c.what << ", nearest";
        texture()->setFilter(Texture2D::Filter::Linear);

        // A new renderer, as after a lost context: the GPU copy is gone and made again.
        Files::instance().setSearchPaths({});
        TearDown();
        SetUp();
        Files::instance().setSearchPaths({std::string(STAGE_FIXTURES_DIR) + "/pictures"});
        EXPECT_EQ(drawFrame(node.get()).rgba, first.rgba) << c.what << ", new renderer";
        EXPECT_EQ(texture()->holdsPixels(), c.keepsPixels) << c.what << ", new renderer";
        Files::instance().setSearchPaths({});
    }
}

}  // namespace
}  // namespace stage::test
