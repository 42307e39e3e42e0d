/*
 * Checks how skeleton JSON becomes SkeletonData: bones, slots, skins with their attachments, and
 * animations. Good files are compared field by field, including how attachments take corners and
 * page coordinates from the atlas and how linked meshes find their source. Damaged files must lose
 * only the broken part and log it, and text that cannot be used gives an empty skeleton, not a
 * null one. Indices tie the parts together, since slots, weights and parents refer to bones by
 * position, so a change to bone order has to reach all three. The last test reads a very large
 * generated file.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/Skeleton.h"

using namespace stage;
using namespace stage::test;

namespace {

// Skins are keyed by slot index and attachment key, so the slot name is resolved first. The data
// must have a default skin, as it is used without a check. The result is the base type, which
// callers cast to the kind they expect.
const Attachment* defaultAttachment(const SkeletonData& data, const char* slot, const char* key) {
    return data.getDefaultSkin()->getAttachment(data.findSlotIndex(slot), key);
}

}  // namespace

// The two skin layouts and both curve encodings describe the same skeleton.
TEST(SkeletonJson, ObjectAndArraySkinFilesReadAlike) {
    for (const char* file : {"hero-3.7.json", "hero-3.8.json"}) {
        SCOPED_TRACE(file);
        RefPtr<SkeletonData> data = heroData(file);
        ASSERT_FALSE(data->isEmpty());
        ASSERT_EQ(data->getBones().size(), 7u);
        EXPECT_EQ(data->getBones()[1].name, "body");
        EXPECT_EQ(data->getBones()[1].parent, 0);
        EXPECT_FLOAT_EQ(data->getBones()[1].rotation, 90.0f);
        EXPECT_FLOAT_EQ(data->getBones()[1].length, 40.0f);
        EXPECT_EQ(data->getBones()[3].transformMode, TransformMode::NoScale);
        EXPECT_EQ(data->getBones()[4].transformMode, TransformMode::OnlyTranslation);
        EXPECT_EQ(data->getBones()[5].transformMode, TransformMode::NoRotationOrReflection);
        EXPECT_EQ(data->getBones()[6].transformMode, TransformMode::NoScaleOrReflection);

        ASSERT_EQ(data->getSlots().size(), 3u);
        EXPECT_EQ(data->getSlots()[2].blendMode, BlendMode::Additive);
        EXPECT_EQ(data->getSlots()[1].attachmentName, "arm");

        ASSERT_EQ(data->getSkins().size(), 2u);
        ASSERT_NE(data->getDefaultSkin(), nullptr);
        const auto* arm = dynamic_cast<const MeshAttachment*>(defaultAttachment(*data, "arm", "arm"));
        ASSERT_NE(arm, nullptr);
        EXPECT_TRUE(arm->isWeighted());
        EXPECT_EQ(arm->vertexCount, 4);
        // Each vertex is stored as a bone count followed by that many bone indices: (1: 2), (1:
        // 2), (2: 2, 1), (1: 2). The third vertex hangs on both bones, and the others on bone 2
        // alone.
        EXPECT_EQ(arm->bones, (std::vector<int>{1, 2, 1, 2, 2, 2, 1, 1, 2}));
        EXPECT_EQ(arm->triangles, (std::vector<uint16_t>{0, 1, 2, 2, 3, 0}));
        // A weighted mesh deforms per influence, not per vertex: 1 + 1 + 2 + 1 = 5 influences with
        // x and y make 10 floats, where four vertices alone would make 8.
        EXPECT_EQ(arm->deformLength(), 10u);
        // Three names are kept apart: the key "hat" finds the attachment within the slot, its own
        // name is "party-hat", and its path "body" picks the picture.
        const Attachment* partyHat = data->findSkin("party")->getAttachment(2, "hat");
        ASSERT_NE(partyHat, nullptr);
        EXPECT_EQ(partyHat->name, "party-hat");
        EXPECT_EQ(partyHat->path, "body");

        ASSERT_EQ(data->getAnimations().size(), 2u);
        EXPECT_EQ(data->getAnimations()[0].getName(), "wave");  // file order, not sorted
        EXPECT_FLOAT_EQ(data->findAnimation("wave")->getDuration(), 1.0f);
        EXPECT_FLOAT_EQ(data->findAnimation("jump")->getDuration(), 0.5f);
        const BoneTimeline& jump = data->findAnimation("jump")->boneTimelines[0];
        // A curve belongs to the span that starts at its key, so curves[0] holds the value until
        // key 1 and curves[1] eases from key 1 to key 2. A Bezier entry stores only an index into
        // the beziers of the same timeline.
        EXPECT_EQ(jump.keys.curves[0].kind, Curve::Kind::Stepped);
        ASSERT_EQ(jump.keys.curves[1].kind, Curve::Kind::Bezier);
        const BezierCurve& eased = jump.keys.beziers[jump.keys.curves[1].bezier];
        EXPECT_FLOAT_EQ(eased.cx1(), 0.25f);
        EXPECT_FLOAT_EQ(eased.cy1(), 0.0f);
        EXPECT_FLOAT_EQ(eased.cx2(), 0.75f);
        EXPECT_FLOAT_EQ(eased.cy2(), 1.0f);
    }
}

TEST(SkeletonJson, RegionsMapThroughTheAtlasTrim) {
    RefPtr<SkeletonData> data = heroData();
    // Casting to a reference throws when the attachment has another type, so the test stops here
    // rather than reading wrong fields.
    const auto& hat = dynamic_cast<const RegionAttachment&>(*defaultAttachment(*data, "hat", "hat"));
    // 10 x 6 original with an 8 x 4 packed part 1 pixel in from the left and the bottom, lifted by y = 3.
    const float corners[8] = {-4, 1, -4, 5, 4, 5, 4, 1};
    // Corners go bottom left, top left, top right, bottom right. Centred, the original spans -5 to
    // 5 and -3 to 3, so the left edge is -5 + 1 = -4 and the bottom is -3 + 1 + 3 = 1; adding the
    // packed 8 x 4 gives 4 and 5.
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(hat.offsets[i], corners[i]) << i;
    // Turned on the page: the picture's top-left pixel is at the bottom-left of its box (8, 8).
    EXPECT_FLOAT_EQ(hat.uvs[1].u, 0.5f);
    // The uvs use the same corner order as the offsets, so index 1 is the top left. Pixel 8 of 16
    // gives 0.5.
    EXPECT_FLOAT_EQ(hat.uvs[1].v, 0.5f);
    const auto& arm = dynamic_cast<const MeshAttachment&>(*defaultAttachment(*data, "arm", "arm"));
    // Mesh uvs are stored as page coordinates, already mapped through the region, and not as
    // fractions of the picture: 0.5 at vertex 2 is pixel 8 on the 16 pixel page.
    ASSERT_EQ(arm.uvs.size(), 4u);
    EXPECT_FLOAT_EQ(arm.uvs[0].u, 0.0f);
    EXPECT_FLOAT_EQ(arm.uvs[0].v, 1.0f);
    EXPECT_FLOAT_EQ(arm.uvs[2].u, 0.5f);
    EXPECT_FLOAT_EQ(arm.uvs[2].v, 0.5f);
}

TEST(SkeletonJson, AppliesDefaultsLoadScaleAndOlderInheritSwitches) {
    // The factor 2 passed at the end scales positions, lengths and vertices, but not scale
    // factors, which is why scaleX stays 1 below. The x written as a string has to be read and
    // scaled just like the plain y.
    RefPtr<SkeletonData> data = dataFromJson(R"({
        "bones": [
            {"name": "root", "x": "3", "y": 4, "length": 5},
            {"name": "a", "parent": "root", "inheritRotation": false, "inheritScale": false},
            {"name": "b", "parent": "root", "inheritRotation": false},
            {"name": "c", "parent": "root", "inheritScale": false}
        ],
        "slots": [{"name": "s", "bone": "root", "color": "ff000080", "dark": "00ff00"}],
        "skins": {"default": {"s": {"box": {"type": "boundingbox", "vertexCount": 3, "vertices": [0, 0, 10, 0, 0, 10]}}}},
        "events": {"step": {"int": 2, "string": "left"}},
        "animations": {"walk": {"events": [{"time": 0.75, "name": "step", "float": 1.5}]}}
    })", 2.0f);
    ASSERT_EQ(data->getBones().size(), 4u);
    const BoneData& root = data->getBones()[0];
    EXPECT_FLOAT_EQ(root.x, 6.0f);
    EXPECT_FLOAT_EQ(root.y, 8.0f);
    EXPECT_FLOAT_EQ(root.length, 10.0f);
    EXPECT_FLOAT_EQ(root.scaleX, 1.0f);
    // The two older switches combine into one mode: both off leaves only translation, and either
    // one off alone gives the mode that drops just that part.
    EXPECT_EQ(data->getBones()[1].transformMode, TransformMode::OnlyTranslation);
    EXPECT_EQ(data->getBones()[2].transformMode, TransformMode::NoRotationOrReflection);
    EXPECT_EQ(data->getBones()[3].transformMode, TransformMode::NoScale);
    const SlotData& slot = data->getSlots()[0];
    EXPECT_FLOAT_EQ(slot.color.r, 1.0f);
    // The last two hex digits are alpha: 80 is 128 of 255. The dark colour is written with six
    // digits and has none.
    EXPECT_NEAR(slot.color.a, 128.0f / 255.0f, 1e-6);
    EXPECT_TRUE(slot.hasDarkColor);
    EXPECT_FLOAT_EQ(slot.darkColor.g, 1.0f);
    const auto* box = dynamic_cast<const BoundingBoxAttachment*>(data->getDefaultSkin()->getAttachment(0, "box"));
    ASSERT_NE(box, nullptr);
    // Index 2 is the x of the second vertex, 10 in the file and doubled by the load scale.
    EXPECT_FLOAT_EQ(box->vertices[2], 20.0f);
    const Animation* walk = data->findAnimation("walk");
    ASSERT_EQ(walk->events.size(), 1u);
    EXPECT_EQ(walk->events[0].intValue, 2);  // from the event's setup values
    EXPECT_EQ(walk->events[0].stringValue, "left");
    EXPECT_FLOAT_EQ(walk->events[0].floatValue, 1.5f);
    // The animation has no timelines, so its length comes from the event alone.
    EXPECT_FLOAT_EQ(walk->getDuration(), 0.75f);
}

TEST(SkeletonJson, LinkedMeshesShareTheirSourceResolvedAfterAllSkins) {
    // "copy" names a mesh in a skin that is listed later, so links cannot be resolved while their
    // own skin is being read. They have to wait until the meshes of every skin are known.
    RefPtr<SkeletonData> data = dataFromJson(R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root"}],
        "skins": [
            {"name": "early", "attachments": {"s": {
                "copy": {"type": "linkedmesh", "parent": "face", "skin": "late", "deform": false},
                "copyOfCopy": {"type": "linkedmesh", "parent": "copy", "skin": "early"},
                "orphan": {"type": "linkedmesh", "parent": "nothing"}
            }}},
            {"name": "late", "attachments": {"s": {
                "face": {"type": "mesh", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2], "vertices": [0, 0, 5, 0, 0, 5]}
            }}}
        ]
    })");
    const auto* face = dynamic_cast<const MeshAttachment*>(data->findSkin("late")->getAttachment(0, "face"));
    const auto* copy = dynamic_cast<const MeshAttachment*>(data->findSkin("early")->getAttachment(0, "copy"));
    ASSERT_NE(face, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->vertices, face->vertices);
    EXPECT_EQ(copy->triangles, face->triangles);
    EXPECT_EQ(copy->deformSource, copy);  // "deform": false keeps its own deform keys
    // A link to a link resolves once its source has; a link to nothing is dropped.
    const auto* copyOfCopy = dynamic_cast<const MeshAttachment*>(data->findSkin("early")->getAttachment(0, "copyOfCopy"));
    ASSERT_NE(copyOfCopy, nullptr);
    EXPECT_EQ(copyOfCopy->vertices, face->vertices);
    // copyOfCopy does not turn deform off, so it follows its source. That source keeps its own
    // deform keys, so the chain ends at copy and does not go on to face.
    EXPECT_EQ(copyOfCopy->deformSource, copy);
    EXPECT_EQ(data->findSkin("early")->getAttachment(0, "orphan"), nullptr);
}

// Each bad part costs one log line and only itself.
TEST(SkeletonJson, BadPartsAreSkippedWithALogLine) {
    // logged is a piece of the expected log line, and check looks at what survived. The checks
    // return void, as ASSERT_* needs; a failed ASSERT leaves only that check, and the loop goes on
    // with the next case.
    struct Case {
        const char* name;
        const char* json;
        const char* logged;
        std::function<void(const SkeletonData&)> check;
    };
    const Case cases[] = {
        {"unknown parent", R"({"bones": [{"name": "root"}, {"name": "a", "parent": "ghost", "x": 1}]})",
         "unknown parent \"ghost\"",
         [](const SkeletonData& d) {
             ASSERT_EQ(d.getBones().size(), 2u);
             // The bone is kept without a parent, as -1, instead of being dropped, so the
             // positions of other bones do not shift.
             EXPECT_EQ(d.getBones()[1].parent, -1);
         }},
        {"parent listed after its child",
         R"({"bones": [{"name": "root"}, {"name": "hand", "parent": "arm"}, {"name": "arm", "parent": "root"}],
             "slots": [{"name": "s", "bone": "hand"}],
             "skins": {"default": {"s": {"m": {"type": "mesh", "uvs": [0,0, 1,0, 0,1], "triangles": [0,1,2],
                 "vertices": [1, 1, 0, 0, 1, 1, 2, 0, 0, 1, 1, 1, 0, 0, 1]}}}}})",
         "listed before its parent",
         [](const SkeletonData& d) {
             // Bones are reordered so that a parent comes before its child, which lets a single
             // pass in order compute world transforms. Here "arm" moves to 1 and "hand" to 2, and
             // the slot's bone index follows.
             ASSERT_EQ(d.getBones().size(), 3u);
             EXPECT_EQ(d.getBones()[1].name, "arm");
             EXPECT_EQ(d.getBones()[2].name, "hand");
             EXPECT_EQ(d.getBones()[2].parent, 1);
             EXPECT_EQ(d.getSlots()[0].bone, 2);
             // Weights name bones by their place in the file: 1 was "hand", 2 was "arm".
             const auto& mesh = dynamic_cast<const MeshAttachment&>(*d.getDefaultSkin()->getAttachment(0, "m"));
             // The vertices name file bones 1, 2 and 1, which become 2, 1 and 2 after the reorder.
             // The leading 1 of each pair is the bone count and must not be remapped.
             EXPECT_EQ(mesh.bones, (std::vector<int>{1, 2, 1, 1, 1, 2}));
         }},
        {"loop of parents", R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
         "loop of parents", [](const SkeletonData& d) { EXPECT_EQ(d.getBones().size(), 2u); }},
        {"keys going back in time",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [
             {"time": 0, "angle": 0}, {"time": 2, "angle": 10}, {"time": 1, "angle": 20}, {"time": 3, "angle": 30}]}}}}})",
         "1 keys go back in time",
         [](const SkeletonData& d) {
             const KeyFrames& keys = d.findAnimation("a")->boneTimelines[0].keys;
             // Each key is compared with the last one kept: 1 comes after 2 and is dropped, while
             // 3 is still later than 2 and stays. Sorted times are what a lookup by time relies
             // on.
             EXPECT_EQ(keys.times, (std::vector<float>{0, 2, 3}));
             EXPECT_FLOAT_EQ(d.findAnimation("a")->getDuration(), 3.0f);
         }},
        {"curve of the wrong length",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [
             {"time": 0, "angle": 0, "curve": [0.5, 0.5, 1]}, {"time": 1, "angle": 10}]}}}}})",
         "a curve of 3 numbers",
         [](const SkeletonData& d) {
             // The key itself stays, and only its unusable curve falls back to linear.
             EXPECT_EQ(d.findAnimation("a")->boneTimelines[0].keys.curves[0].kind, Curve::Kind::Linear);
         }},
        {"weighted vertex naming a bone out of range",
         R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "m"}],
             "skins": {"default": {"s": {"m": {"type": "mesh", "uvs": [0,0, 1,0, 0,1], "triangles": [0,1,2],
                 "vertices": [1, 0, 0, 0, 1, 1, 7, 0, 0, 1, 1, 0, 0, 0, 1]}, "ok": {"width": 4, "height": 4}}}}})",
         "to bone 7, which does not exist",
         [](const SkeletonData& d) {
             // Fifteen numbers for three vertices are five each: bone count, bone, x, y and
             // weight. The second vertex names bone 7 when only bone 0 exists, which costs the
             // whole mesh but not its neighbour in the slot.
             EXPECT_EQ(d.getDefaultSkin()->getAttachment(0, "m"), nullptr);
             EXPECT_NE(d.getDefaultSkin()->getAttachment(0, "ok"), nullptr);
         }},
        {"triangles past the vertex count",
         R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
             "skins": {"default": {"s": {"m": {"type": "mesh", "uvs": [0,0, 1,0, 0,1], "triangles": [0,1,3],
                 "vertices": [0,0, 1,0, 0,1]}}}}})",
         "past its 3 vertices",
         [](const SkeletonData& d) { EXPECT_EQ(d.getDefaultSkin()->getAttachment(0, "m"), nullptr); }},
        {"slot on an unknown bone", R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "nobody"}]})",
         "unknown bone \"nobody\"", [](const SkeletonData& d) { EXPECT_TRUE(d.getSlots().empty()); }},
        {"animation keying unknown names",
         R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"ghost": {"rotate": [{"angle": 1}]}},
             "slots": {"nothing": {"color": [{"color": "ffffffff"}]}}, "drawOrder": [{"offsets": [{"slot": "x", "offset": 1}]}]}}})",
         "bone \"ghost\": no such bone",
         [](const SkeletonData& d) {
             const Animation* a = d.findAnimation("a");
             // The animation still exists by name although nothing in it could be used, so code
             // that looks it up finds it empty rather than missing.
             ASSERT_NE(a, nullptr);
             EXPECT_TRUE(a->boneTimelines.empty());
             EXPECT_TRUE(a->colorTimelines.empty());
             EXPECT_FALSE(a->drawOrderTimeline);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps lines from earlier cases out of the count.
        LogCapture log;
        RefPtr<SkeletonData> data = dataFromJson(c.json);
        EXPECT_EQ(log.count(c.logged), 1u) << (log.lines().empty() ? "" : log.lines().front());
        ASSERT_FALSE(data->isEmpty());
        c.check(*data);
    }
}

// However many attachments miss their pictures, one line names the atlas; each is drawn as a box
// of its own size.
TEST(SkeletonJson, AttachmentsWhoseRegionsTheAtlasLacksAreBoxesAndTheAtlasIsNamedOnce) {
    LogCapture log;
    std::vector<std::string> missing;
    // The sink holds a reference to the local vector, so it has to be removed before this test
    // returns. Otherwise a later report would write to a vector that is gone.
    int sink = Log::addMissingSink([&](const std::string& kind, const std::string& file, const std::string&) {
        missing.push_back(kind + ":" + file);
    });
    // The atlas knows only "there". Two of the three attachments, "gone" and "also gone",
    // therefore lack a picture, which gives the "2 regions" in the log line and a single entry in
    // the sink.
    RefPtr<Atlas> atlas = Atlas::createFromText("p.png\nsize: 4, 4\nthere\nbounds: 0, 0, 4, 4\n", "", "short.atlas");
    RefPtr<SkeletonData> data = SkeletonData::createFromJson(R"({
        "bones": [{"name": "root"}],
        "slots": [{"name": "s", "bone": "root", "attachment": "gone"}, {"name": "t", "bone": "root"}],
        "skins": {"default": {"s": {"gone": {"width": 6, "height": 2}, "there": {}}, "t": {"also gone": {}}}}
    })", atlas.get(), 1.0f, "lacking.json");
    Log::removeSink(sink);
    EXPECT_EQ(missing, std::vector<std::string>{"atlas:short.atlas"});
    ASSERT_EQ(log.count(), 1u) << log.joined();
    EXPECT_TRUE(log.has({"short.atlas", "2 regions that lacking.json shows", "\"gone\" first"}));

    const auto* gone = dynamic_cast<const RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "gone"));
    ASSERT_NE(gone, nullptr);
    // Even without a picture the attachment has a page to point to, marked as a placeholder, so
    // drawing code does not meet a null page here.
    EXPECT_TRUE(gone->page->placeholder);
    EXPECT_FLOAT_EQ(gone->offsets[0], -3.0f);  // its own 6 x 2 box
    // Offsets hold x and y pairs, so index 5 is the y of the third corner, the top right: half the
    // height of 2.
    EXPECT_FLOAT_EQ(gone->offsets[5], 1.0f);
    const auto* there = dynamic_cast<const RegionAttachment*>(data->getDefaultSkin()->getAttachment(0, "there"));
    ASSERT_NE(there, nullptr);
    EXPECT_FALSE(there->page->placeholder);
    EXPECT_FLOAT_EQ(there->width, 4.0f);  // no size given: the picture's own
    Skeleton skeleton(data.get());
    // The slot's setup attachment still resolves by name, although its picture is missing.
    EXPECT_EQ(skeleton.getSlots()[0].getAttachment(), gone);
}

TEST(SkeletonJson, UnreadableTextGivesAnEmptySkeleton) {
    // Five ways to be unusable: text that breaks off, an array as the root, no bones, a bone
    // without a name, and bytes that are not UTF-8.
    for (const char* json : {"{\"bones\": [", "[1, 2]", "{}", "{\"bones\": [{\"x\": 1}]}", "\xff\xfe"}) {
        SCOPED_TRACE(json);
        LogCapture log;
        RefPtr<SkeletonData> data = dataFromJson(json);
        ASSERT_NE(data.get(), nullptr);
        EXPECT_TRUE(data->isEmpty());
        EXPECT_TRUE(data->getAnimations().empty());
        EXPECT_TRUE(log.has("the skeleton is empty"));
        // An empty skeleton must go through the same calls as a full one, so callers need no
        // special case after a failed load.
        Skeleton skeleton(data.get());
        skeleton.updateWorldTransform();
        EXPECT_TRUE(skeleton.getBounds().isEmpty());
    }
}

// Generated, never committed: a pretty-printed skeleton file of 50 MB reads in one piece.
TEST(SkeletonJson, ReadsAFiftyMegabyteFile) {
    // The root and b1 to b199 make the 200 bones expected at the end.
    std::string json = "{\n\t\"bones\": [\n\t\t{ \"name\": \"root\" }";
    for (int i = 1; i < 200; ++i) json += ",\n\t\t{ \"name\": \"b" + std::to_string(i) + "\", \"parent\": \"root\", \"x\": 1.5 }";
    json += "\n\t],\n\t\"animations\": {";
    // The body of one animation is built once and then repeated, which keeps generating the text
    // cheap. It keys the 199 bones below the root with 8 rotations each, at times 0 to 7 * 0.125 =
    // 0.875, the duration checked below.
    std::string body = " {\n\t\t\t\"bones\": {";
    for (int bone = 1; bone < 200; ++bone) {
        body += std::string(bone > 1 ? "," : "") + "\n\t\t\t\t\"b" + std::to_string(bone) + "\": {\n\t\t\t\t\t\"rotate\": [";
        for (int key = 0; key < 8; ++key)
            body += std::string(key ? "," : "") + "\n\t\t\t\t\t\t{ \"time\": " + std::to_string(key * 0.125) +
                    ", \"angle\": 12.345678, \"curve\": [ 0.25, 0, 0.75, 1 ] }";
        body += "\n\t\t\t\t\t]\n\t\t\t\t}";
    }
    body += "\n\t\t\t}\n\t\t}";
    std::size_t animations = 0;
    // The size is tested before each append, so the text ends at or just past 50 MB with a
    // complete animation. The counter numbers the names, which keeps them distinct, and is also
    // the count expected after loading.
    for (; json.size() < 50u * 1024u * 1024u; ++animations)
        json += std::string(animations ? "," : "") + "\n\t\t\"anim" + std::to_string(animations) + "\":" + body;
    json += "\n\t}\n}\n";
    RefPtr<SkeletonData> data = dataFromJson(json);
    EXPECT_EQ(data->getBones().size(), 200u);
    // This has to stop the test on failure, because back() on an empty list is undefined.
    ASSERT_EQ(data->getAnimations().size(), animations);
    EXPECT_EQ(data->getAnimations().back().boneTimelines.size(), 199u);
    EXPECT_FLOAT_EQ(data->getAnimations().back().getDuration(), 0.875f);
}
