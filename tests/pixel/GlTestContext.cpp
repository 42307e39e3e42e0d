/*
 * Opens the GL window that the pixel tests share and gives each test a renderer of its own. A
 * test's SetUp resets the director and hands it the new renderer; frames are then drawn, ended and
 * read back from the framebuffer as images whose pixels can be compared. TearDown destroys the
 * renderer before the shared context can go.
 */
#include "GlTestContext.h"

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/GlWindow.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace stage::test {

GlWindow* sharedGlWindow() {
    static std::unique_ptr<GlWindow> instance;
    static bool tried = false;
    // Tried once only: after a failure later calls return null at once. The 0 passed to setenv
    // keeps a video driver already chosen in the environment.
    if (!tried) {
        tried = true;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        GlWindowConfig config;
        config.headless = true;
        config.width = 768;
        config.height = 1024;
        instance = GlWindow::create(config);
    }
    return instance.get();
}

Color4B pixelAt(const Image& image, int x, int yFromBottom) {
    // Images store their top row first while tests count from the bottom: in a picture 128 high,
    // yFromBottom 0 is row 127. Both coordinates must lie inside the image.
    int y = image.height - 1 - yFromBottom;
    const uint8_t* p = image.rgba.data() +
                       (static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

GlRenderer* useDesignFrameRenderer() {
    if (!sharedGlWindow()) return nullptr;
    auto gl = std::make_unique<GlRenderer>();
    gl->setDrawableSize(768, 1024);
    // Taken before the move, which empties the unique_ptr; the pointer is good for as long as the
    // director keeps this renderer.
    GlRenderer* kept = gl.get();
    Director::getInstance()->setRenderer(std::move(gl));
    return kept;
}

Image lastFrame(GlRenderer& renderer) {
    auto image = renderer.readFramebuffer();
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(image.has_value());
    return image ? *image : Image{};
}

::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance) {
    auto near = [tolerance](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << "), want (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a)
                                         << ") ± " << tolerance;
}

void GlTest::SetUp() {
    GlWindow* gl = sharedGlWindow();
    // A fatal failure in SetUp keeps the test body from running, so no test meets a null renderer.
    ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 context: " << GlWindow::lastError();
    Director* director = Director::getInstance();
    director->reset();
    director->setFrameSize(kSize, kSize);
    director->setDesignResolutionSize(kSize, kSize);
    auto owned = std::make_unique<GlRenderer>();
    renderer = owned.get();
    renderer->setDrawableSize(kSize, kSize);
    director->setRenderer(std::move(owned));
    Log::resetMissing();
}

void GlTest::TearDown() {
    // The renderer goes while the context is still there.
    Director::getInstance()->reset();
    TextureCache::instance().removeAllTextures();
    // The director's reset destroyed the renderer, so the pointer must not be kept.
    renderer = nullptr;
}

void GlTest::beginFrame(const Color4F& clear) {
    // Set again for each frame, so a test that changed the drawable's size gets the square one
    // back.
    renderer->setDrawableSize(kSize, kSize);
    renderer->beginFrame(Size(kSize, kSize), clear);
}

Image GlTest::endFrame() {
    renderer->endFrame();
    auto image = renderer->readFramebuffer();
    EXPECT_TRUE(image.has_value());
    return image ? *image : Image{};
}

Image GlTest::drawFrame(Node* root, const Color4F& clear) {
    beginFrame(clear);
    // With the identity transform the root's coordinates are pixels of the frame.
    root->visit(*renderer, AffineTransform::IDENTITY);
    return endFrame();
}

}  // namespace stage::test
