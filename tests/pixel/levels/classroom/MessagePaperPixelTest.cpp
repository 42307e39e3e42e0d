// The classroom's paper drawn through the GL renderer: the pencil's ink goes into the 768 × 1024
// render texture wherever the finger moves in a letter's zone, and shows on screen only where the
// message picture, the clipping node's stencil, is more opaque than 0.95.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/GlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "game/levels/classroom/ClassroomFixture.h"
#include "pixel/GlTestContext.h"

namespace game::test {
namespace {

using stage::Color4B;
using stage::test::colorNear;
using stage::test::pixelAt;

// The message picture of the test: 600 × 900 centred on the window, clear but for two upright bands
// across the I's zone, one opaque and one at alpha 240, just under the stencil's threshold.
constexpr int kPictureWidth = 600;
constexpr int kPictureHeight = 900;
constexpr float kPictureLeft = 384.0f - kPictureWidth / 2.0f;
constexpr float kOpaqueFrom = 368.0f, kOpaqueTo = 388.0f;  // layer x
constexpr float kFaintFrom = 398.0f, kFaintTo = 418.0f;
constexpr Color4B kBandColour{30, 60, 150, 255};

class MessagePaperPixelTest : public ClassroomFixture {
protected:
    void SetUp() override {
        ClassroomFixture::SetUp();
        renderer_ = stage::test::useDesignFrameRenderer();
        ASSERT_NE(renderer_, nullptr) << "no OpenGL 3.3 context: " << stage::GlWindow::lastError();
        writeMessagePicture();
        stage::Files::instance().setSearchPaths({writablePath(), STAGE_FIXTURES_DIR, STAGE_ASSET_PACK_DIR});
    }
    void TearDown() override {
        renderer_ = nullptr;
        ClassroomFixture::TearDown();
    }

    void writeMessagePicture() const {
        stage::Image picture;
        picture.width = kPictureWidth;
        picture.height = kPictureHeight;
        for (int y = 0; y < kPictureHeight; ++y)
            for (int x = 0; x < kPictureWidth; ++x) {
                float layerX = kPictureLeft + static_cast<float>(x) + 0.5f;
                uint8_t alpha = 0;
                if (layerX >= kOpaqueFrom && layerX < kOpaqueTo) alpha = 255;
                if (layerX >= kFaintFrom && layerX < kFaintTo) alpha = 240;
                picture.rgba.insert(picture.rgba.end(), {kBandColour.r, kBandColour.g, kBandColour.b, alpha});
            }
        ASSERT_TRUE(picture.savePng(writablePath() + "/" + classroom::kMessages[0].picture));
    }

    stage::Image screen() const { return stage::test::lastFrame(*renderer_); }
    // The screen's pixel at a point of the scene layer.
    Color4B atLayer(const stage::Image& image, float x, float y) const {
        stage::Vec2 at = onScreen({x, y});
        return pixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    }

    stage::GlRenderer* renderer_ = nullptr;  // owned by the director
};

TEST_F(MessagePaperPixelTest, InkOutsideTheStencilDoesNotShow) {
    bootClass();
    openPaper(kFirstPaperAt);
    advance(0.1f);
    stage::Image before = screen();

    // One move across both bands and the clear picture between, inside the I's zone.
    constexpr float kRow = 800.0f;
    moveOnce({330.0f, kRow}, {460.0f, kRow});
    stage::Image after = screen();

    // The ink is in the canvas all along the move (the stand-in pencil's darker rim leaves it a deep
    // red)...
    auto* canvas = findFirst<stage::RenderTexture>(paper());
    ASSERT_NE(canvas, nullptr);
    stage::Image ink = canvas->newImage();
    for (float x : {340.0f, 378.0f, 408.0f, 450.0f}) {
        Color4B drawn = pixelAt(ink, static_cast<int>(x), static_cast<int>(kRow));
        EXPECT_GT(drawn.r, 100) << "no ink at x " << x;
        EXPECT_LT(drawn.g, 20) << "no ink at x " << x;
        EXPECT_GT(drawn.a, 150) << "no ink at x " << x;
    }
    // ...but it shows only over the opaque band: red over the band's blue.
    Color4B band = atLayer(after, 378.0f, kRow);
    EXPECT_GT(band.r, 100);
    EXPECT_LT(band.b, 60);
    // Where the picture is clear or only 240 opaque, the paper shows as it did before the move.
    for (float x : {345.0f, 393.0f, 408.0f, 440.0f}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(colorNear(atLayer(after, x, kRow), atLayer(before, x, kRow), 2));
    }
    // Away from the move the band keeps its own colour.
    EXPECT_TRUE(colorNear(atLayer(after, 378.0f, 600.0f), kBandColour, 3));
}

}  // namespace
}  // namespace game::test
