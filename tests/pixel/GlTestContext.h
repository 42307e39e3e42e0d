// One headless GL window for the whole pixel test program, a fresh GL renderer per test (given to the
// director, so render textures find it), and helpers to read pixels back. Pixel tests fail, not
// skip, when GL cannot start.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/Color.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"

namespace stage {
class GlWindow;
class Node;
}

namespace stage::test {

// The program's one headless window (768 × 1024, context current), or nullptr when GL cannot start.
GlWindow* sharedGlWindow();

Color4B pixelAt(const Image& image, int x, int yFromBottom);

// For a game scene on the director: a GL renderer drawing the 768 × 1024 design frame 1:1 onto the
// shared window, handed to the director (which owns it); nullptr when GL cannot start.
GlRenderer* useDesignFrameRenderer();
// The frame the renderer drew last; design points are pixels.
Image lastFrame(GlRenderer& renderer);

// Within `tolerance` on every channel.
::testing::AssertionResult colorNear(const Color4B& actual, const Color4B& expected, int tolerance = 2);

// A square design frame of kSize drawn 1:1 onto a drawable of the same size.
class GlTest : public ::testing::Test {
protected:
    static constexpr int kSize = 128;
    void SetUp() override;
    void TearDown() override;
    void beginFrame(const Color4F& clear = Color4F(0, 0, 0, 1));
    // Ends the frame and reads the screen back.
    Image endFrame();
    // One frame of the node (visited as the root) over the clear colour.
    Image drawFrame(Node* root, const Color4F& clear = Color4F(0, 0, 0, 1));

    GlRenderer* renderer = nullptr;  // owned by the director
};

}  // namespace stage::test
