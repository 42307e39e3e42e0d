// A fixture skeleton drawn through the GL renderer: its picture shows where its slots are, a slot at
// alpha 0 disappears, and a negative node scale mirrors the drawing.
#include <gtest/gtest.h>

#include <string>

#include "GlTestContext.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonNode.h"

namespace stage::test {
namespace {

const Color4F kClear(0, 0, 1, 1);
const Color4B kBlue(0, 0, 255, 255);

class SkeletonPixelTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        Files::instance().setSearchPaths({std::string(STAGE_FIXTURES_DIR) + "/skeleton"});
    }

    // The hero at the bottom centre of the frame, twice its size (its body bone stands 10 up).
    RefPtr<Node> hero(float scaleX) {
        RefPtr<Node> root = Node::create();
        node = SkeletonNode::create("hero-3.8.json", "hero.atlas");
        node->setPosition(64, 20);
        node->setScale(scaleX, 2.0f);
        root->addChild(node);
        return root;
    }

    SkeletonNode* node = nullptr;
};

TEST_F(SkeletonPixelTest, SlotsShowTheirRegionAndHideAtAlphaZero) {
    RefPtr<Node> root = hero(2.0f);
    node->findSlot("arm")->color.a = 0;
    node->findSlot("hat")->color.a = 0;
    // The body region is the page's top-left 8 × 8 pixels, drawn ±8 px around (64, 40).
    Image page = *Image::decode(*Files::instance().readBytes("hero.png"));
    Color4B expected = pixelAt(page, 4, page.height - 1 - 4);
    Image shown = drawFrame(root.get(), kClear);
    ASSERT_EQ(expected.a, 255) << "the fixture page should be opaque there";
    EXPECT_TRUE(colorNear(pixelAt(shown, 64, 40), expected, 6));
    EXPECT_FALSE(colorNear(pixelAt(shown, 64, 40), kBlue, 6));
    EXPECT_TRUE(colorNear(pixelAt(shown, 64, 60), kBlue));

    node->findSlot("body")->color.a = 0;
    Image hidden = drawFrame(root.get(), kClear);
    EXPECT_TRUE(colorNear(pixelAt(hidden, 64, 40), kBlue));
}

TEST_F(SkeletonPixelTest, NegativeScaleMirrorsTheDrawing) {
    RefPtr<Node> straight = hero(2.0f);
    Image right = drawFrame(straight.get(), kClear);
    RefPtr<Node> mirrored = hero(-2.0f);
    Image left = drawFrame(mirrored.get(), kClear);
    int differing = 0, drawn = 0;
    for (int y = 0; y < kSize; y += 2) {
        for (int d = 0; d < 60; d += 2) {
            Color4B a = pixelAt(right, 64 + d, y), b = pixelAt(left, 63 - d, y);
            if (!colorNear(a, kBlue)) ++drawn;
            if (!colorNear(a, b, 8)) ++differing;
        }
    }
    EXPECT_GT(drawn, 20) << "the skeleton drew almost nothing";
    // Sampling on pixel centres leaves a one-pixel seam at some edges.
    EXPECT_LT(differing, drawn / 10);
    EXPECT_GT(node->getBoundingBox().size.width, 0);
}

// Whatever file is gone, the skeleton shows as the placeholder picture's magenta and grey squares:
// one figure-sized box without its JSON, its attachments' own boxes without their page.
TEST_F(SkeletonPixelTest, UnreadableFilesShowThePlaceholderPicture) {
    const Color4B kMagenta(255, 0, 255, 255), kGrey(128, 128, 128, 255);
    struct Case {
        const char* json;
        const char* atlas;
        float scale;
        Vec2 inside;  // a frame pixel the box covers
    };
    const Case cases[] = {
        {"gone.json", "hero.atlas", 0.25f, {64, 50}},  // a 40 x 100 box standing on (64, 20)
        {"hero-3.8.json", "missing-page.atlas", 2.0f, {64, 40}},  // the body, 16 x 16 around (64, 40)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json + std::string(" ") + c.atlas);
        RefPtr<Node> root = Node::create();
        SkeletonNode* skeleton = SkeletonNode::create(c.json, c.atlas);
        skeleton->setPosition(64, 20);
        skeleton->setScale(c.scale);
        root->addChild(skeleton);
        Image shown = drawFrame(root.get(), kClear);
        Color4B inside = pixelAt(shown, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y));
        EXPECT_TRUE(colorNear(inside, kMagenta, 6) || colorNear(inside, kGrey, 6));
        EXPECT_TRUE(colorNear(pixelAt(shown, 120, 120), kBlue));
    }
}

}  // namespace
}  // namespace stage::test
