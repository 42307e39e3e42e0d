/*
 * Checks how sprites and textures get their size, pixels and draws from picture files, and what
 * happens when a file is missing or damaged. A texture first reads just the header for its size,
 * and image() decodes the pixels when they are first asked for. Failures reach the tests through a
 * log sink that the fixture installs, and drawn quads through a recording renderer. The texture
 * cache is shared, so several tests empty it or remove a key to force a new load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Image.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"

using namespace stage;

namespace {

class SpriteTest : public test::Harness {
protected:
    // Some tests provoke missing pictures on purpose, so the echo is turned off to keep them out
    // of the output. The sink records kind and file and ignores the third argument.
    void SetUp() override {
        Harness::SetUp();
        Log::setEchoToStderr(false);
        sinkId_ = Log::addMissingSink([this](const std::string& kind, const std::string& file, const std::string&) {
            missing_.push_back(kind + ":" + file);
        });
    }
    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture is destroyed. The echo
        // setting is global and is put back for the tests that follow.
        Log::removeSink(sinkId_);
        Log::setEchoToStderr(true);
        Harness::TearDown();
    }

    // The director owns the renderer, so the returned reference is valid as long as this renderer
    // stays installed.
    test::RecordingRenderer& recordDraws() {
        auto renderer = std::make_unique<test::RecordingRenderer>();
        test::RecordingRenderer& recorder = *renderer;
        Director::getInstance()->setRenderer(std::move(renderer));
        return recorder;
    }

    std::vector<std::string> missing_;
    int sinkId_ = 0;
};

}  // namespace

TEST_F(SpriteTest, SizeComesFromTheHeaderWithoutDecoding) {
    struct Case {
        const char* file;
        float width, height;
    };
    // The third file has a whole header but not all of its pixels. Its size is still right and
    // nothing is logged, because the damage shows only when the pixels are decoded.
    for (const Case& c : {Case{"pictures/rgba 3x2.png", 3, 2}, Case{"pictures/photo 5x4.jpg", 5, 4},
                          Case{"pictures/cut short 7x9.png", 7, 9}}) {
        SCOPED_TRACE(c.file);
        Sprite* sprite = Sprite::create(c.file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(c.width, c.height));
        EXPECT_FALSE(sprite->getTexture()->isPlaceholder());
        EXPECT_EQ(sprite->getFileName(), c.file);
    }
    EXPECT_TRUE(missing_.empty());
}

TEST_F(SpriteTest, AMissingPictureIsAPlaceholderWithOneLogLine) {
    // One file does not exist and the other is no picture. Both give a 64 × 64 placeholder that
    // keeps the requested name, so create() does not return null.
    for (const char* file : {"pictures/no such file.png", "pictures/not a picture.png"}) {
        SCOPED_TRACE(file);
        for (int i = 0; i < 2; ++i) {
            Sprite* sprite = Sprite::create(file);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
            EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
            EXPECT_EQ(sprite->getFileName(), file);
            // Emptying the cache makes the second round load the file afresh. Four creations must
            // still leave two log lines, one for each file.
            TextureCache::instance().removeAllTextures();
        }
    }
    EXPECT_EQ(missing_, (std::vector<std::string>{"picture:pictures/no such file.png",
                                                   "picture:pictures/not a picture.png"}));
}

TEST_F(SpriteTest, PixelsDecodeOnFirstUsePremultipliedAndAgainAfterTheyAreDropped) {
    Texture2D* texture = TextureCache::instance().addImage("pictures/rgba 3x2.png");
    EXPECT_FALSE(texture->holdsPixels()) << "the size comes from the header alone";
    // This call is what triggers the decoding.
    const Image* image = texture->image();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width, 3);
    ASSERT_EQ(image->height, 2);
    EXPECT_TRUE(image->premultiplied);
    auto pixel = [&](int x, int y) {
        // Rows are stored one after another with 4 bytes a pixel and 3 pixels a row. Pixel (2, 1)
        // starts at (1 × 3 + 2) × 4 = 20.
        const uint8_t* p = image->rgba.data() + (y * 3 + x) * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{255, 0, 0, 255}));   // top row first
    // Premultiplying scales each colour by 128 / 255: 200 becomes 100.4, 100 becomes 50.2 and 50
    // becomes 25.1, stored as 100, 50 and 25.
    EXPECT_EQ(pixel(1, 0), (std::vector<int>{100, 50, 25, 128}));  // (200, 100, 50) at half alpha
    EXPECT_EQ(pixel(2, 1), (std::vector<int>{255, 255, 255, 255}));

    // Dropped (as after an upload), the pixels are decoded again, the same, when asked for.
    std::vector<uint8_t> decoded = image->rgba;
    texture->dropPixels();
    EXPECT_FALSE(texture->holdsPixels());
    ASSERT_NE(texture->image(), nullptr);
    EXPECT_EQ(texture->image()->rgba, decoded);

    // A header that promised pixels the file does not hold: placeholder pixels, one log line, and
    // the placeholder is kept rather than decoded and logged again.
    Texture2D* broken = TextureCache::instance().addImage("pictures/cut short 7x9.png");
    ASSERT_NE(broken->image(), nullptr);
    // The header promised a width of 7, but the decoded image is the placeholder, which is 64
    // wide.
    EXPECT_EQ(broken->image()->width, 64);
    broken->dropPixels();
    EXPECT_TRUE(broken->holdsPixels());
    EXPECT_EQ(missing_, (std::vector<std::string>{"picture:pictures/cut short 7x9.png"}));
}

TEST_F(SpriteTest, TheNullRendererDrawsFromTheSizeAloneAndDecodesNothing) {
    Scene* scene = boot(Scene::create());
    Sprite* sprite = Sprite::create("pictures/box 40x20.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    step();
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    // The frame was drawn with the renderer the harness provides, and still no pixels were
    // decoded.
    EXPECT_FALSE(sprite->getTexture()->holdsPixels());
}

TEST_F(SpriteTest, SavedPngReadsBackWithStraightAlpha) {
    Image image;
    image.width = 2;
    image.height = 1;
    image.rgba = {200, 100, 50, 128, 10, 20, 30, 255};
    // Turns the first pixel into (100, 50, 25, 128), and saving has to divide the alpha out again.
    image.premultiplyAlpha();
    std::string path = writablePath() + "/saved.png";
    ASSERT_TRUE(image.savePng(path));
    auto bytes = Files::readFile(path);
    ASSERT_TRUE(bytes);
    auto read = Image::decode(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 2);
    // Rounding to whole bytes loses a little on the way: 100 × 255 / 128 is 199.2, not 200, hence
    // the tolerance of 1.
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(read->rgba[c], (std::vector<int>{200, 100, 50, 128})[c], 1);
    EXPECT_EQ(read->rgba[7], 255);

    // Passing false writes the premultiplied colours as they are and makes the picture opaque, so
    // red stays 100 and alpha reads 255.
    ASSERT_TRUE(image.savePng(path, false));
    read = Image::decode(*Files::readFile(path));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rgba[0], 100);  // the colour as it shows over black
    EXPECT_EQ(read->rgba[3], 255);
}

TEST_F(SpriteTest, SetTextureKeepsThePositionAndTakesTheNewSize) {
    Sprite* sprite = Sprite::create("pictures/box 40x20.png");
    sprite->setPosition(300, 400);
    sprite->setScale(2);
    sprite->setTexture("pictures/box 10x30.png");
    EXPECT_EQ(sprite->getPosition(), Vec2(300, 400));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 30));
    EXPECT_EQ(sprite->getFileName(), "pictures/box 10x30.png");
    // The scale of 2 is kept as well. The new 10 × 30 picture covers 20 × 60 around (300, 400), so
    // its corner is at (290, 370).
    EXPECT_EQ(sprite->getBoundingBox(), Rect(290, 370, 20, 60));
}

TEST_F(SpriteTest, DrawsOneQuadInItsDisplayedColourPremultiplied) {
    test::RecordingRenderer& recorder = recordDraws();
    Scene* scene = boot(Scene::create());
    Sprite* sprite = Sprite::create("pictures/box 40x20.png");
    sprite->setPosition(100, 100);
    sprite->setColor(Color3B(255, 128, 0));
    sprite->setOpacity(128);
    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    scene->addChild(sprite);
    step();
    ASSERT_EQ(recorder.lastFrame().size(), 1u);
    const auto& draw = recorder.lastFrame()[0];
    EXPECT_EQ(draw.texture, sprite->getTexture());
    EXPECT_EQ(draw.blend, BlendFunc::ADDITIVE);
    ASSERT_EQ(draw.vertices.size(), 4u);
    EXPECT_EQ(draw.indices.size(), 6u);
    // Opacity scales the colour too: 255 × 128 / 255 is 128, and 128 × 128 / 255 is 64.25, stored
    // as 64.
    EXPECT_EQ(draw.vertices[0].color, Color4B(128, 64, 0, 128));
    // Vertex 0 is the bottom left corner and vertex 3 the top right: 20 to each side and 10 up and
    // down from the centre at (100, 100).
    EXPECT_EQ(draw.vertices[0].position, Vec2(80, 90));
    EXPECT_EQ(draw.vertices[3].position, Vec2(120, 110));
    // Texture rows run top down: the bottom-left corner samples the last row.
    EXPECT_EQ(draw.vertices[0].texCoord.u, 0.0f);
    EXPECT_EQ(draw.vertices[0].texCoord.v, 1.0f);

    // Flipping mirrors the picture, not the node.
    sprite->setFlippedX(true);
    step();
    const auto& flipped = recorder.lastFrame()[0];
    EXPECT_EQ(flipped.vertices[0].position, Vec2(80, 90));
    // The same corner now samples the opposite side of the picture, with u going from 0 to 1 while
    // its position stays.
    EXPECT_EQ(flipped.vertices[0].texCoord.u, 1.0f);

    sprite->setVisible(false);
    scene->addChild(Sprite::create());  // empty: nothing to draw
    step();
    EXPECT_TRUE(recorder.lastFrame().empty());
}

TEST_F(SpriteTest, RemovingFromTheCacheLeavesSpritesTheirTexture) {
    Sprite* sprite = Sprite::create("pictures/box 40x20.png");
    // The sprite is never added to a scene, so this reference keeps it alive through the step()
    // below.
    sprite->retain();
    Texture2D* texture = sprite->getTexture();
    TextureCache::instance().removeTextureForKey("pictures/box 40x20.png");
    EXPECT_EQ(TextureCache::instance().getTextureForKey("pictures/box 40x20.png"), nullptr);
    step();
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(texture->getPixelsWide(), 40);
    // A new request loads a new texture.
    EXPECT_NE(TextureCache::instance().addImage("pictures/box 40x20.png"), texture);
    sprite->release();
}
