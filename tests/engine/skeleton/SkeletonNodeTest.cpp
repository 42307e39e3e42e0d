/*
 * Boots a scene on the test harness, puts SkeletonNode objects in it and checks what they answer,
 * how they move and what they draw. Fixture files go in through the create calls, advance runs
 * time so that tracks play, and results are read back from queries, bounding boxes or the draw
 * calls a RecordingRenderer kept. The tests with broken files also count log lines and
 * missing-asset records, so their capture objects must exist before the node is created. Expected
 * numbers, such as box edges and the one second of "wave", depend on the hero fixtures and must
 * change with them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "SkeletonTestSupport.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"
#include "harness/TempFolder.h"

using namespace stage;
using namespace stage::test;

namespace {

class SkeletonNodeTest : public Harness {
protected:
    // Uses the running scene if there is one and boots a new one otherwise, so a test may boot its
    // own scene first and still call this. The node is added to that scene, and its time then runs
    // with the scene's.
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
    // The result is the animation's length in seconds, or 0 for a name the skeleton lacks, as
    // "dance" shows below.
    EXPECT_FLOAT_EQ(node->findAnimation("wave"), 1.0f);
    EXPECT_FLOAT_EQ(node->findAnimation("jump"), 0.5f);
    LogCapture log;
    EXPECT_FLOAT_EQ(node->findAnimation("dance"), 0.0f);
    // The same missing name is asked for twice but logged once, so a lookup repeated every frame
    // does not flood the log.
    EXPECT_EQ(node->findSlot("cape"), nullptr);
    EXPECT_EQ(node->findSlot("cape"), nullptr);
    EXPECT_EQ(log.count("no slot \"cape\""), 1u);
    // No time has passed since creation, so the world position must already be worked out from the
    // setup pose.
    Bone* hand = node->findBone("hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->getWorldY(), 30.0f, 1e-4f);
    EXPECT_EQ(node->getAnimations().front().getName(), "wave");
}

TEST_F(SkeletonNodeTest, BoundingBoxFollowsThePoseAndTheNodeTransform) {
    SkeletonNode* node = addHero();
    node->setPosition(100, 200);
    // Around the node's origin the box runs from -5 to 4 in x and from 6 to 54 in y. The position
    // shifts it: 100 - 5 = 95 on the left and 200 + 54 = 254 at the top.
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 95.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 104.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 206.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 254.0f, 1e-3f);
    node->setScale(-2.0f, 2.0f);  // mirrored
    // The negative scale swaps the sides: the edge at 4 lands on 100 - 2 * 4 = 92 and the edge at
    // -5 on 100 + 2 * 5 = 110. Minimum and maximum must be sorted after the transform, or the
    // width would come out negative.
    box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 100.0f - 8.0f, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 100.0f + 10.0f, 1e-3f);
    EXPECT_NEAR(box.getMinY(), 212.0f, 1e-3f);
    node->setScale(1.0f);
    node->setAnimation(0, "wave", false);
    // At the end of "wave" the left edge is at -5 + 10 = 5 from the origin, so the box has to come
    // from the current pose, not from one kept since creation.
    advance(1.0f);
    EXPECT_NEAR(node->getBoundingBox().getMinX(), 105.0f, 0.2f);  // the body moved 10 along its x (world y up)
    // A scale of 0 collapses the box to a point, which counts as empty although the skeleton still
    // has its attachments.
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
    // Without the pause this second would carry "wave" past its end and start "jump", so the
    // unchanged time and entry show that the node stood still.
    advance(1.0f);
    EXPECT_NEAR(wave->getTrackTime(), 0.5f, 0.02f);
    EXPECT_EQ(node->getCurrent(0), wave);
    node->resume();
    // The track reaches about 0.5 + 0.6 = 1.1 seconds, past the one second of "wave", so the
    // queued "jump" takes over. The wave pointer is not read after this, as its entry is no longer
    // current.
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
    // Calling draw by hand between beginFrame and endFrame records this node alone, under a
    // transform the test chooses.
    node->draw(renderer, AffineTransform::translation(10, 0));
    renderer.endFrame();
    const auto& draws = renderer.lastFrame();
    ASSERT_EQ(draws.size(), 2u);  // body and arm share page and blend; the hat adds
    // Colours are premultiplied, so the source factor is ONE for both draws. The hat differs in
    // the destination factor alone, and that is enough to end the batch even though the texture is
    // the same.
    EXPECT_EQ(draws[0].blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(draws[0].vertices.size(), 8u);
    // Two quads share one vertex list, so the second quad's indices are the first's plus 4.
    // Without that offset the body would be drawn twice and the arm not at all.
    EXPECT_EQ(draws[0].indices, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_EQ(draws[1].blend, (BlendFunc{BlendFunc::ONE, BlendFunc::ONE}));
    ASSERT_EQ(draws[1].vertices.size(), 4u);
    ASSERT_NE(draws[0].texture, nullptr);
    EXPECT_EQ(draws[0].texture, draws[1].texture);
    const Vertex& hatCorner = draws[1].vertices[0];
    // Opacity 128 scales the slot's alpha of 1.0 to 128, and the colour is multiplied by that
    // alpha: red 1.0 gives 128, green 0.5 gives 64 and blue stays 0.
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
    // The slot stays the same and only the attachment found for it changes. A slot the new skin
    // says nothing about must still show something, hence the check on the body.
    EXPECT_TRUE(node->setSkin("party"));
    EXPECT_EQ(node->findSlot("hat")->getAttachment()->name, "party-hat");
    EXPECT_EQ(node->findSlot("body")->getAttachment()->name, "body");  // from the default skin
    LogCapture log;
    // An unknown skin returns false and leaves the worn one in place; it does not drop back to the
    // default skin.
    EXPECT_FALSE(node->setSkin("winter"));
    EXPECT_EQ(node->findSlot("hat")->getAttachment()->name, "party-hat");
    EXPECT_TRUE(log.has("no skin \"winter\""));
}

// The missing-asset records made while it lives: kind, file and part.
class MissingRecords {
public:
    using Record = std::tuple<std::string, std::string, std::string>;
    MissingRecords() {
        // The sink captures this, so the object must stay where it is until the destructor removes
        // the sink. A record arriving later would be written through a dangling pointer.
        sink_ = Log::addMissingSink([this](const std::string& kind, const std::string& file, const std::string& part) {
            records_.emplace_back(kind, file, part);
        });
    }
    ~MissingRecords() { Log::removeSink(sink_); }
    const std::vector<Record>& records() const { return records_; }

private:
    // The handle from addMissingSink, which the destructor needs to remove this sink and no other.
    int sink_ = 0;
    std::vector<Record> records_;
};

// Records one frame of this node alone, with no offset. The draws are returned by value because
// the renderer ends with the function.
std::vector<RecordingRenderer::Draw> drawsOf(SkeletonNode* node) {
    RecordingRenderer renderer;
    renderer.beginFrame({768, 1024}, Color4F::BLACK);
    node->draw(renderer, AffineTransform::IDENTITY);
    renderer.endFrame();
    return renderer.lastFrame();
}

// Without a readable JSON file: one record, and a box standing where the skeleton stands that
// plays whatever it is asked, keying nothing, and asks nothing more of the log.
TEST_F(SkeletonNodeTest, AnUnreadableJsonFileGivesAPlaceholderBoxThatPlaysAnyAnimation) {
    TempFolder folder("skeleton-node");
    folder.write("empty.json", "");
    // The control bytes in the content let the check below show that the log line does not repeat
    // the raw file.
    folder.write("binary.json", std::string("\x89PNG\r\n\x1a\n\x01\x02", 10));
    // With the folder on the search path, its files can be asked for by plain name, next to the
    // fixtures.
    Files::instance().addSearchPath(folder.path());
    const char* files[] = {"skeleton/nope.json", "skeleton/broken.json", "empty.json", "binary.json"};
    Scene* scene = boot(Scene::create());
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // Both captures open before the first create, since loading is what writes the record, and
        // they start afresh for each file.
        LogCapture log;
        MissingRecords missing;
        SkeletonNode* node = SkeletonNode::create(file, "skeleton/hero.atlas");
        // A second node from the same broken file adds no record: the single one expected below
        // covers both creations.
        SkeletonNode* again = SkeletonNode::create(file, "skeleton/hero.atlas");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(missing.records(), (std::vector<MissingRecords::Record>{{"skeleton", file, ""}}));
        ASSERT_EQ(log.count(), 1u) << log.joined();
        EXPECT_EQ(log.lines()[0].find("\x01"), std::string::npos) << "no raw bytes in the line";
        EXPECT_TRUE(node->isEmpty());
        EXPECT_TRUE(node->getSkeletonData()->isPlaceholder());
        EXPECT_EQ(node->getSourceFileName(), file);
        scene->addChild(node);
        scene->addChild(again);

        node->setPosition(300, -100);
        // The placeholder stands on the node's origin, centred in x and rising in y. At (300,
        // -100) its left edge is half a width left of 300 and its bottom is exactly at -100.
        Rect box = node->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), 300.0f - SkeletonData::kPlaceholderWidth / 2);
        EXPECT_FLOAT_EQ(box.getMinY(), -100.0f);
        EXPECT_FLOAT_EQ(box.size.width, SkeletonData::kPlaceholderWidth);
        EXPECT_FLOAT_EQ(box.size.height, SkeletonData::kPlaceholderHeight);
        // At a load scale, as the skeleton would be.
        SkeletonNode* half = SkeletonNode::create(file, "skeleton/hero.atlas", 0.5f);
        EXPECT_FLOAT_EQ(half->getBoundingBox().size.height, SkeletonData::kPlaceholderHeight / 2);

        // Any name plays for the placeholder's length, so queues and "complete" keep their rhythm.
        EXPECT_FLOAT_EQ(node->findAnimation("Anything at all"), SkeletonData::kPlaceholderAnimationSeconds);
        TrackEntry* first = node->setAnimation(1, "Idle", false);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(node->addAnimation(1, "Happy2_EB", false), nullptr);
        EXPECT_NE(again->setAnimation(0, "Idle", true), nullptr);
        // For an animation of length L, the three steps end near L - 0.1, where the first entry
        // still runs, L + 0.1, where the queued one has just taken over, and 2L + 0.1, where that
        // one is complete. With nothing queued behind it, the last entry stays current.
        advance(SkeletonData::kPlaceholderAnimationSeconds - 0.1f);
        EXPECT_EQ(node->getCurrent(1), first);
        EXPECT_FALSE(first->isComplete());
        advance(0.2f);
        ASSERT_NE(node->getCurrent(1), nullptr);
        EXPECT_EQ(node->getCurrent(1)->getAnimationName(), "Happy2_EB");
        advance(SkeletonData::kPlaceholderAnimationSeconds);
        EXPECT_TRUE(node->getCurrent(1)->isComplete());

        // Parts it does not have are a quiet no-op: the file was reported once.
        EXPECT_EQ(node->findSlot("hat"), nullptr);
        EXPECT_EQ(node->findBone("hand"), nullptr);
        EXPECT_FALSE(node->setSkin("party"));
        EXPECT_EQ(log.count(), 1u) << log.joined();
        EXPECT_EQ(missing.records().size(), 1u);

        std::vector<RecordingRenderer::Draw> draws = drawsOf(node);
        ASSERT_EQ(draws.size(), 1u);
        ASSERT_NE(draws[0].texture, nullptr);
        EXPECT_EQ(draws[0].vertices.size(), 4u);
        // The whole placeholder picture, corner to corner.
        EXPECT_EQ(draws[0].vertices[0].texCoord.u, 0.0f);
        EXPECT_EQ(draws[0].vertices[0].texCoord.v, 1.0f);
        EXPECT_EQ(draws[0].vertices[2].texCoord.u, 1.0f);
        EXPECT_EQ(draws[0].vertices[2].texCoord.v, 0.0f);
    }
}

// Without a readable atlas or page the skeleton keeps bones, slots and animations, and each
// attachment shows the placeholder picture over its own box; one record names the broken file.
TEST_F(SkeletonNodeTest, AnUnreadableAtlasOrPageKeepsTheSkeletonAndDrawsBoxes) {
    TempFolder folder("skeleton-node");
    folder.write("empty.atlas", "");
    folder.write("binary.atlas", std::string("\x89PNG\r\n\x1a\n\x01\x02\nIHDR: \x7f\x80\n", 18));
    folder.write("pageless.atlas", "\nsize: 16,16\n");
    Files::instance().addSearchPath(folder.path());
    // What each atlas must be reported as. In the last case the atlas itself is found and its page
    // is absent, so the record names the picture and not the atlas.
    struct Case {
        const char* atlas;
        const char* kind;
        const char* file;
    };
    const Case cases[] = {
        {"skeleton/nope.atlas", "atlas", "skeleton/nope.atlas"},
        {"empty.atlas", "atlas", "empty.atlas"},
        {"binary.atlas", "atlas", "binary.atlas"},
        {"pageless.atlas", "atlas", "pageless.atlas"},
        {"skeleton/missing-page.atlas", "picture", "skeleton/absent.png"},
    };
    Scene* scene = boot(Scene::create());
    // A hero with its real atlas supplies the box to compare with. It is loaded before the
    // captures in the loop open, so its loading is not counted, and its box is read in the setup
    // pose.
    SkeletonNode* drawn = addHero();
    drawn->setPosition(100, 200);
    const Rect pictured = drawn->getBoundingBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atlas);
        LogCapture log;
        MissingRecords missing;
        SkeletonNode* node = SkeletonNode::create("skeleton/hero-3.8.json", c.atlas);
        EXPECT_EQ(missing.records(), (std::vector<MissingRecords::Record>{{c.kind, c.file, ""}}));
        ASSERT_EQ(log.count(), 1u) << log.joined();
        EXPECT_TRUE(log.has(c.file));
        EXPECT_EQ(log.lines()[0].find('\x7f'), std::string::npos) << "no raw bytes in the line";
        scene->addChild(node);
        EXPECT_FALSE(node->isEmpty());
        EXPECT_EQ(node->getSlots().size(), 3u);
        EXPECT_FLOAT_EQ(node->findAnimation("wave"), 1.0f);
        ASSERT_NE(node->setAnimation(0, "wave", false), nullptr);
        // Unlike the placeholder for a broken JSON file, a real skeleton refuses a name it does
        // not have. The refusal leaves "wave" on the track, which the pose check at the end of the
        // loop relies on.
        EXPECT_EQ(node->setAnimation(0, "dance", false), nullptr);

        // The boxes are the attachments' own: the real pictures only trim a pixel off the hat.
        node->setPosition(100, 200);
        // Read before time advances, so "wave" has not yet moved the body and both boxes show the
        // same pose.
        Rect box = node->getBoundingBox();
        EXPECT_NEAR(box.getMinX(), pictured.getMinX(), 1.0f);
        EXPECT_NEAR(box.getMaxX(), pictured.getMaxX(), 1.0f);
        EXPECT_NEAR(box.getMinY(), pictured.getMinY(), 1.0f);
        EXPECT_NEAR(box.getMaxY(), pictured.getMaxY(), 1.0f);

        // Body, arm and hat in draw order; every corner takes the whole placeholder picture.
        std::vector<RecordingRenderer::Draw> draws = drawsOf(node);
        // Vertices are summed over the draws because batching decides how many draws there are.
        // Three attachments with four corners each make 12.
        std::size_t vertices = 0;
        for (const RecordingRenderer::Draw& draw : draws) {
            ASSERT_NE(draw.texture, nullptr);
            for (const Vertex& vertex : draw.vertices) {
                EXPECT_TRUE(vertex.texCoord.u == 0.0f || vertex.texCoord.u == 1.0f) << vertex.texCoord.u;
                EXPECT_TRUE(vertex.texCoord.v == 0.0f || vertex.texCoord.v == 1.0f) << vertex.texCoord.v;
            }
            vertices += draw.vertices.size();
        }
        EXPECT_EQ(vertices, 12u);
        advance(0.5f);
        // The animation still poses the bones.
        EXPECT_NEAR(node->findBone("hand")->rotation, 90.0f, 4.0f);
    }
}

TEST_F(SkeletonNodeTest, NodesShareOneDataAndKeepTheirOwnPose) {
    RefPtr<SkeletonData> data = SkeletonData::createFromFiles("skeleton/hero-3.8.json", "skeleton/hero.atlas");
    Scene* scene = boot(Scene::create());
    // Both nodes are given the same data object, while bones, slots and tracks belong to each
    // node. Only the first is animated and recoloured, so any change seen in the second would mean
    // that pose state had leaked through the data.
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
    // Brings back the setup alpha of 1 after the change made by hand above.
    first->setSlotsToSetupPose();
    EXPECT_FLOAT_EQ(first->findSlot("body")->color.a, 1.0f);
}
