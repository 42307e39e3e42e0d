// The spa's two canvases drawn through the GL renderer: the face's copy lies exactly over the face on
// the squashed tall layout, the brush erases it along the finger's path so the mask shows there, a
// page turn clears it, and the dark circles' copy is rubbed off the same way.
#include <gtest/gtest.h>

#include "engine/platform/GlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "game/levels/makeover/SpaFixture.h"
#include "pixel/GlTestContext.h"

namespace game::test {
namespace {

using namespace spa;
using stage::Color4B;
using stage::test::colorNear;
using stage::test::pixelAt;

class SpaCanvasPixelTest : public SpaFixture {
protected:
    void SetUp() override {
        SpaFixture::SetUp();
        renderer_ = stage::test::useDesignFrameRenderer();
        ASSERT_NE(renderer_, nullptr) << "no OpenGL 3.3 context: " << stage::GlWindow::lastError();
    }
    void TearDown() override {
        renderer_ = nullptr;
        SpaFixture::TearDown();
    }

    stage::Image screen() {
        step();
        return stage::test::lastFrame(*renderer_);
    }
    // A point of the scene layer on the screen's pixels, and in a canvas (whose pixels are that space's).
    Color4B seen(const stage::Image& image, const stage::Vec2& layerPoint) const {
        stage::Vec2 at = screenOf(layerPoint);
        return pixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    static uint8_t alphaAt(const stage::Image& canvas, const stage::Vec2& layerPoint) {
        return pixelAt(canvas, static_cast<int>(layerPoint.x), static_cast<int>(layerPoint.y)).a;
    }
    // Past the opening without drawing its frames to the screen.
    void bootPastOpeningQuickly() {
        renderer_->setScreenDiscarded(true);
        bootPastOpening();
        renderer_->setScreenDiscarded(false);
    }
    stage::RenderTexture* maskCanvas() const { return findAll<stage::RenderTexture>()[0]; }
    stage::RenderTexture* eyeCanvas() const { return findAll<stage::RenderTexture>()[1]; }

    stage::GlRenderer* renderer_ = nullptr;  // owned by the director
};

TEST_F(SpaCanvasPixelTest, TheFaceCopyCoversTheFaceAndTheBrushErasesItAlongTheFingersPath) {
    bootPastOpeningQuickly();
    // Two pimples low on the face, where the layer's squash moves things most, and her cheek.
    const stage::Vec2 points[] = {kPimplePositions[6] - stage::Vec2{0, 130}, kPimplePositions[5] - stage::Vec2{0, 130},
                                  {400, 250}};
    stage::Image before = screen();

    // The brush's pick puts the green mask on and the bare face's copy over it.
    fingerDown(sprite(getFormatedString(kBrushFormat, 1)));
    ASSERT_EQ(sprite(kGreenMask)->getOpacity(), 255);
    stage::Image covered = screen();
    for (const stage::Vec2& point : points)
        EXPECT_TRUE(colorNear(seen(covered, point), seen(before, point), 3)) << point.x << ", " << point.y;

    // One move along y 150: the stamps fall 180 above the finger, 10 to its right, tilted.
    fingerTo(screenOf({250, 150}));
    fingerTo(screenOf({450, 150}));
    stage::Image canvas = maskCanvas()->newImage();
    for (float x : {280.0f, 360.0f, 440.0f}) EXPECT_EQ(alphaAt(canvas, {x, 330}), 0) << x;
    EXPECT_EQ(alphaAt(canvas, {360, 380}), 255) << "above the path";
    EXPECT_EQ(alphaAt(canvas, {360, 280}), 255) << "below the path";
    EXPECT_EQ(alphaAt(canvas, {200, 330}), 255) << "before its start";
    stage::Image painted = screen();
    Color4B mask = seen(painted, {360, 330});
    EXPECT_FALSE(colorNear(mask, seen(before, {360, 330}), 10)) << "the mask shows where the brush passed";
    EXPECT_GT(mask.g, mask.r);
    fingerUp();
    advance(kRest);

    // The next page puts the mask away and clears what was left of the copy.
    nextPage();
    canvas = maskCanvas()->newImage();
    for (const stage::Vec2& point : points) EXPECT_EQ(alphaAt(canvas, point), 0);
    EXPECT_EQ(alphaAt(canvas, {360, 380}), 0);
}

TEST_F(SpaCanvasPixelTest, TheDarkCirclesCopyTakesTheirPlaceAndIsRubbedOff) {
    bootPastOpeningQuickly();
    turnTo(4);
    const stage::Vec2 underTheEye = fitted(kEyeDarkPartPlace);
    stage::Image before = screen();
    fingerDown(sprite(kDarkCircleRemover));
    EXPECT_EQ(sprite(kEyeDarkPart)->getLocalZOrder(), kEyeDarkPartCopiedZ);
    stage::Image canvas = eyeCanvas()->newImage();
    EXPECT_GT(alphaAt(canvas, underTheEye), 100);
    EXPECT_EQ(alphaAt(canvas, underTheEye + stage::Vec2{0, 60}), 0);
    fingerUp();
    EXPECT_TRUE(colorNear(seen(screen(), underTheEye + stage::Vec2{-120, 0}), seen(before, underTheEye + stage::Vec2{-120, 0}), 3));

    // Rubbed across, it is gone along the remover's tip.
    advance(kRest);
    fingerDown(sprite(kDarkCircleRemover));
    stage::Sprite* remover = sprite(kDarkCircleRemoverInUse);
    stage::Size size = remover->getContentSize();
    stage::Vec2 tipOffset{-size.width / 2.5f, size.height - 20.0f};
    stage::Vec2 from = underTheEye - tipOffset - stage::Vec2{100, 0};
    fingerTo(screenOf(from));
    fingerTo(screenOf(from + stage::Vec2{200, 0}));
    canvas = eyeCanvas()->newImage();
    EXPECT_EQ(alphaAt(canvas, underTheEye), 0);
    EXPECT_GT(alphaAt(canvas, underTheEye + stage::Vec2{150, 0}), 100) << "beyond the stroke";
    fingerUp();
}

}  // namespace
}  // namespace game::test
