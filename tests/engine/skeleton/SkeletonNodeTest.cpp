#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"

using namespace stage;
using namespace stage::test;

namespace {

class SkeletonNodeTest : public Harness {
protected:
    SkeletonNode* addHero(const char* json = "skeleton/hero-3.8.json") {
        Scene* scene = runningScene() ? runningScene() : boot(Scene::create());
        SkeletonNode* node = SkeletonNode::create(json, "skeleton/hero.atlas");
        scene->addChild(node);
        return node;
    }
};

}  // namespace

TEST_F(SkeletonNodeTest, AnswersQueriesAboutItsSkeleton) {
    SkeletonNode* node = addHero();
    ASSERT_FALSE(node->isEmpty());
    EXPECT_EQ(node->getSourceFileName(), "skeleton/hero-3.8.json");
    ASSERT_EQ(node->getSlots().size(), 3u);
    EXPECT_EQ(node->getSlots()[0].getName(), "body");
    EXPECT_EQ(node->getSlots()[2].getName(), "hat");
    EXPECT_FLOAT_EQ(node->findAnimation("wave"), 1.0f);
    EXPECT_FLOAT_EQ(node->findAnimation("jump"), 0.5f);
    LogCapture log;
    EXPECT_FLOAT_EQ(node->findAnimation("dance"), 0.0f);
    EXPECT_EQ(node->findSlot("cape"), nullptr);
    EXPECT_EQ(node->findSlot("cape"), nullptr);
    EXPECT_EQ(log.count("no slot \"cape\""), 1u);
    Bone* hand = node->findBone("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->getWorldY(), 30.0f, 1e-4f);
    EXPECT_EQ(node->getAnimations().front().getName(), "wave");
}

TEST_F(SkeletonNodeTest, BoundingBoxFollowsThePoseAndTheNodeTransform) {
    SkeletonNode* node = addHero();
    node->setPosition(100, 200);
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 95.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 104.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 206.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 254.0f, 1e-3f);
    node->setScale(-2.0f, 2.0f);  // mirrored
    box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 100.0f - 8.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 100.0f + 10.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 212.0f, 1e-3f);
    node->setScale(1.0f);
    node->setAnimation(0, "wave", false);
    advance(1.0f);
    EXPECT_NEAR(node->getBoundingBox().getMinX(), 105.0f, 0.2f);  // the body moved 10 along its x (world y up)
    node->setScale(0.0f);
    EXPECT_TRUE(node->getBoundingBox().isEmpty());
}

TEST_F(SkeletonNodeTest, AdvancesInItsOwnUpdateAndFreezesWhenPaused) {
    SkeletonNode* node = addHero();
    TrackEntry* wave = node->setAnimation(0, "wave", false);
    node->addAnimation(0, "jump", true);
    advance(0.5f);
    EXPECT_NEAR(wave->getTrackTime(), 0.5f, 0.02f);
    EXPECT_NEAR(node->findBone("hand")->rotation, 90.0f, 4.0f);
    node->pause();
    advance(1.0f);
    EXPECT_NEAR(wave->getTrackTime(), 0.5f, 0.02f);
    EXPECT_EQ(node->getCurrent(0), wave);
    node->resume();
    advance(0.6f);
    ASSERT_NE(node->getCurrent(0), nullptr);
    EXPECT_EQ(node->getCurrent(0)->getAnimationName(), "jump");
    node->clearTracks();
    EXPECT_EQ(node->getCurrent(0), nullptr);
}

TEST_F(SkeletonNodeTest, DrawsSlotsInDrawOrderWithTheirBlendAndPremultipliedColours) {
    SkeletonNode* node = addHero();
    node->setOpacity(128);
    node->findSlot("hat")->color = {1.0f, 0.5f, 0.0f, 1.0f};
    RecordingRenderer renderer;
    renderer.beginFrame({768, 1024}, Color4F::BLACK);
    node->draw(renderer, AffineTransform::translation(10, 0));
    renderer.endFrame();
    const auto& draws = renderer.lastFrame();
    ASSERT_EQ(draws.size(), 2u);  // body and arm share page and blend; the hat adds
    EXPECT_EQ(draws[0].blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(draws[0].vertices.size(), 8u);
    EXPECT_EQ(draws[0].indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(draws[1].blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}));
    ASSERT_EQ(draws[1].vertices.size(), 4u);
    ASSERT_NE(draws[0].texture, nullptr);
    EXPECT_EQ(draws[0].texture, draws[1].texture);
    const Vertex& hatCorner = draws[1].vertices[0];
    EXPECT_EQ(hatCorner.color, (Color4B{128, 64, 0, 128}));
    EXPECT_NEAR(hatCorner.position.x, 10.0f - 1.0f, 1e-3f);  // the node-to-world transform applies
    EXPECT_NEAR(hatCorner.position.y, 46.0f, 1e-3f);
    // A slot shown at alpha 0 draws nothing.
    node->findSlot("hat")->color.a = 0.0f;
    renderer.beginFrame({768, 1024}, Color4F::BLACK);
    node->draw(renderer, AffineTransform::IDENTITY);
    renderer.endFrame();
    EXPECT_EQ(renderer.lastFrame().size(), 1u);
}

TEST_F(SkeletonNodeTest, SkinsSwitchAttachmentsByKey) {
    SkeletonNode* node = addHero("skeleton/hero-3.7.json");
    EXPECT_EQ(node->findSlot("hat")->getAttachment()->name, "hat");
    EXPECT_TRUE(node->setSkin("party"));
    EXPECT_EQ(node->findSlot("hat")->getAttachment()->name, "party-hat");
    EXPECT_EQ(node->findSlot("body")->getAttachment()->name, "body");  // from the default skin
    LogCapture log;
    EXPECT_FALSE(node->setSkin("winter"));
    EXPECT_EQ(node->findSlot("hat")->getAttachment()->name, "party-hat");
    EXPECT_TRUE(log.has("no skin \"winter\""));
}

// Each missing file: one "missing" record and an empty skeleton that draws nothing and answers 0.
TEST_F(SkeletonNodeTest, MissingFilesGiveAnEmptySkeleton) {
    struct Case {
        const char* json;
        const char* atlas;
        const char* kind;
        const char* file;
    };
    const Case cases[] = {
        {"skeleton/nope.json", "skeleton/hero.atlas", "skeleton", "skeleton/nope.json"},
        {"skeleton/hero-3.8.json", "skeleton/nope.atlas", "atlas", "skeleton/nope.atlas"},
        {"skeleton/hero-3.8.json", "skeleton/missing-page.atlas", "atlas", "skeleton/absent.png"},
        {"skeleton/broken.json", "skeleton/hero.atlas", "skeleton", "skeleton/broken.json"},
    };
    Scene* scene = boot(Scene::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<std::pair<std::string, std::string>> missing;
        int sink = Log::addMissingSink([&](const std::string& kind, const std::string& file) { missing.emplace_back(kind, file); });
        LogCapture log;
        SkeletonNode* node = SkeletonNode::create(c.json, c.atlas);
        SkeletonNode* again = SkeletonNode::create(c.json, c.atlas);
        Log::removeSink(sink);
        ASSERT_NE(node, nullptr);
        ASSERT_EQ(missing.size(), 1u);
        EXPECT_EQ(missing[0], (std::pair<std::string, std::string>{c.kind, c.file}));
        scene->addChild(node);
        scene->addChild(again);
        EXPECT_TRUE(node->isEmpty());
        EXPECT_EQ(node->setAnimation(0, "wave", true), nullptr);
        EXPECT_EQ(node->addAnimation(0, "wave", true), nullptr);
        EXPECT_EQ(node->getCurrent(0), nullptr);
        EXPECT_FLOAT_EQ(node->findAnimation("wave"), 0.0f);
        EXPECT_EQ(node->findSlot("hat"), nullptr);
        EXPECT_EQ(node->findBone("hand"), nullptr);
        EXPECT_TRUE(node->getBoundingBox().isEmpty());
        advance(0.1f);
        RecordingRenderer renderer;
        renderer.beginFrame({768, 1024}, Color4F::BLACK);
        node->draw(renderer, AffineTransform::IDENTITY);
        renderer.endFrame();
        EXPECT_TRUE(renderer.lastFrame().empty());
    }
}

TEST_F(SkeletonNodeTest, NodesShareOneDataAndKeepTheirOwnPose) {
    RefPtr<SkeletonData> data = SkeletonData::createFromFiles("skeleton/hero-3.8.json", "skeleton/hero.atlas");
    Scene* scene = boot(Scene::create());
    SkeletonNode* first = SkeletonNode::createWithData(data.get());
    SkeletonNode* second = SkeletonNode::createWithData(data.get());
    scene->addChild(first);
    scene->addChild(second);
    first->setAnimation(0, "wave", true);
    first->findSlot("body")->color.a = 0.0f;
    advance(0.5f);
    EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
    EXPECT_NEAR(first->findBone("hand")->rotation, 90.0f, 4.0f);
    EXPECT_FLOAT_EQ(second->findBone("hand")->rotation, 0.0f);
    EXPECT_FLOAT_EQ(second->findSlot("body")->color.a, 1.0f);
    first->setSlotsToSetupPose();
    EXPECT_FLOAT_EQ(first->findSlot("body")->color.a, 1.0f);
}
