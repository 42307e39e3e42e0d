// Render textures and clipping on the null renderer: nothing is drawn, but sizes hold and the
// scene graph is still walked.
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"

namespace stage::test {
namespace {

using NullRenderingTest = Harness;

TEST_F(NullRenderingTest, RenderTextureKeepsItsSizeAndReadsBackTransparent) {
    RenderTexture* canvas = RenderTexture::create(768, 1024);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), Size(768, 1024));
    EXPECT_EQ(canvas->getSprite()->getContentSize(), Size(768, 1024));
    EXPECT_TRUE(canvas->getSprite()->isFlippedY());
    canvas->beginWithClear(1, 0, 0, 1);
    canvas->drawNode(pictureSprite(8, 8, 255));
    canvas->end();
    Image image = canvas->newImage();
    EXPECT_EQ(image.width, 768);
    EXPECT_EQ(image.height, 1024);
    EXPECT_EQ(image.rgba[3], 0);
    EXPECT_TRUE(canvas->saveToFile("canvas.png"));
}

TEST_F(NullRenderingTest, ClippingNodeWalksItsStencilThenItsChildren) {
    auto recording = std::make_unique<RecordingRenderer>();
    RecordingRenderer* renderer = recording.get();
    Director::getInstance()->setRenderer(std::move(recording));
    Scene* scene = boot(Scene::create());
    RefPtr<Sprite> mask = pictureSprite(4, 4, 255);
    Sprite* inside = pictureSprite(16, 16, 255);
    ClippingNode* clip = ClippingNode::create(mask.get());
    clip->addChild(inside);
    scene->addChild(clip);
    step();
    ASSERT_EQ(renderer->lastFrame().size(), 2u);
    EXPECT_EQ(renderer->lastFrame()[0].texture, mask->getTexture());
    EXPECT_EQ(renderer->lastFrame()[1].texture, inside->getTexture());
    EXPECT_TRUE(mask->isRunning());  // a stencil of its own follows the clipping node on stage

    mask->setVisible(false);  // a hidden stencil masks everything out
    step();
    EXPECT_TRUE(renderer->lastFrame().empty());
    clip->setInverted(true);
    step();
    EXPECT_EQ(renderer->lastFrame().size(), 1u);

    clip->setStencil(nullptr);
    EXPECT_FALSE(mask->isRunning());
}

}  // namespace
}  // namespace stage::test
