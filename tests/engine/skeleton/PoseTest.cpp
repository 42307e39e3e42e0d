/*
 * Checks the pose that results from skeleton data, an animation and a time. Small JSON skeletons
 * or the hero files are loaded, an animation writes local values such as rotation, x and colour,
 * and updateWorldTransform turns those into world axes and positions. Changes to local values, the
 * skeleton's scale or an IK pose show up in world space only after that call. Expected numbers are
 * worked out by hand, so they check the formulas and not just that results stay the same.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/Skeleton.h"

using namespace stage;
using namespace stage::test;

namespace {

constexpr float kTolerance = 1e-4f;

void expectNear(const Vec2& actual, const Vec2& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// A pose of one animation at one time, from the setup pose.
Skeleton poseAt(SkeletonData* data, const char* animation, float time) {
    // The animation is looked up without a null check, so the name has to exist in the data. apply
    // changes local values only; without the update after it, the returned skeleton would still
    // have the world transforms of its setup pose.
    Skeleton skeleton(data);
    data->findAnimation(animation)->apply(skeleton, time, true);
    skeleton.updateWorldTransform();
    return skeleton;
}

}  // namespace

TEST(Pose, SetupPoseOfTheFixture) {
    RefPtr<SkeletonData> data = heroData();
    // A new skeleton already has its world transforms, so positions can be read here without
    // calling updateWorldTransform.
    Skeleton skeleton(data.get());
    // The body stands at (0, 10) and is turned 90 degrees, so its own x axis points up the world's
    // y. Bones placed along it, such as the hand, therefore differ in height and keep world x at
    // 0.
    expectNear(skeleton.findBone("body")->getWorldPosition(), {0, 10}, "body");
    EXPECT_NEAR(skeleton.findBone("body")->getWorldRotationX(), 90.0f, kTolerance);
    expectNear(skeleton.findBone("hand")->getWorldPosition(), {0, 30}, "hand");
    expectNear(skeleton.findBone("hat")->getWorldPosition(), {0, 50}, "hat");
    expectNear(skeleton.findBone("shadow")->getWorldPosition(), {5, 0}, "shadow");
    EXPECT_NEAR(skeleton.findBone("shadow")->getWorldRotationX(), 0.0f, kTolerance);  // only translation
    EXPECT_NEAR(skeleton.findBone("badge")->getWorldRotationX(), 0.0f, kTolerance);   // no rotation
    EXPECT_EQ(skeleton.getDrawOrder(), (std::vector<int>{0, 1, 2}));
    ASSERT_NE(skeleton.findSlot("arm")->getAttachment(), nullptr);
    EXPECT_EQ(skeleton.findSlot("arm")->getAttachment()->type, AttachmentType::Mesh);

    // The weighted arm mesh, the body quad and the trimmed hat on its no-scale bone.
    std::vector<float> vertices;
    // The return value counts floats, not vertices: four corners with x and y give 8. It is
    // asserted first because the loop below indexes the vector up to 7.
    ASSERT_EQ(skeleton.computeWorldVertices(*skeleton.findSlot("arm"), vertices), 8u);
    const float arm[8] = {4, 30, 4, 50, -4, 50, -4, 30};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(vertices[static_cast<std::size_t>(i)], arm[i], kTolerance) << i;
    // The hat's corners run from -4 to 4 and from 1 to 5. Turned a quarter about (0, 50) they
    // cover x from -5 to -1 and y from 46 to 54, which matches the left edge and the top expected
    // here.
    Rect bounds = skeleton.getBounds();
    EXPECT_NEAR(bounds.getMinX(), -5.0f, kTolerance);
    EXPECT_NEAR(bounds.getMaxX(), 4.0f, kTolerance);
    EXPECT_NEAR(bounds.getMinY(), 6.0f, kTolerance);
    EXPECT_NEAR(bounds.getMaxY(), 54.0f, kTolerance);
}

TEST(Pose, OneAnimationAtSeveralTimes) {
    RefPtr<SkeletonData> data = heroData();
    struct Case {
        float time;
        float handRotation;
        float bodyX;
        float hatAlpha;
    };
    // Values between keys are linear: a quarter into the second the body has gone 2.5 of its 10
    // units, and the hand is half way to the 90 degrees it reaches at 0.5 before it turns back.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1.0f}, {0.25f, 45.0f, 2.5f, 0.75f}, {0.5f, 90.0f, 5.0f, 0.5f},
        {0.75f, 45.0f, 7.5f, 0.25f}, {1.0f, 0.0f, 10.0f, 0.0f}, {3.0f, 0.0f, 10.0f, 0.0f},  // holds the last key
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        Skeleton skeleton = poseAt(data.get(), "wave", c.time);
        EXPECT_NEAR(skeleton.findBone("hand")->rotation, c.handRotation, kTolerance);
        EXPECT_NEAR(skeleton.findBone("body")->x, c.bodyX, kTolerance);
        EXPECT_NEAR(skeleton.findSlot("hat")->color.a, c.hatAlpha, kTolerance);
        // The hand's world position follows the moved body (rotated 90°, so its x moves the world x).
        expectNear(skeleton.findBone("hand")->getWorldPosition(), {c.bodyX, 30}, "hand");
    }
}

TEST(Pose, SteppedKeysAttachmentsAndDrawOrder) {
    for (const char* file : {"hero-3.7.json", "hero-3.8.json"}) {
        SCOPED_TRACE(file);
        RefPtr<SkeletonData> data = heroData(file);
        // Just short of the key at 0.25, so nothing from that key may show yet. The pose at
        // exactly 0.25 below must already have it, which fixes the key's own time as belonging to
        // the key.
        Skeleton before = poseAt(data.get(), "jump", 0.2499f);
        EXPECT_FLOAT_EQ(before.findBone("root")->y, 0.0f);  // stepped: held until the next key
        EXPECT_NE(before.findSlot("hat")->getAttachment(), nullptr);
        EXPECT_EQ(before.getDrawOrder(), (std::vector<int>{0, 1, 2}));
        Skeleton after = poseAt(data.get(), "jump", 0.25f);
        EXPECT_FLOAT_EQ(after.findBone("root")->y, 20.0f);
        EXPECT_EQ(after.findSlot("hat")->getAttachment(), nullptr);
        EXPECT_EQ(after.getDrawOrder(), (std::vector<int>{1, 2, 0}));  // body moved up by 2
        // The eased span is symmetric, so it is half way at half time.
        EXPECT_NEAR(poseAt(data.get(), "jump", 0.375f).findBone("root")->y, 10.0f, 1e-3f);
    }
}

// Known points of cubic Béziers: with (0,0,0,1), x = s³ and y = 3s² − 2s³, so s = 0.5 is x = 0.125,
// y = 0.5. With (0.5,0,1,1) s = 0.5 is x = 0.6875, y = 0.5.
TEST(Pose, BezierCurvesInBothEncodings) {
    struct Case {
        const char* name;
        const char* firstKey;
        float time;
        float angle;
    };
    // The second key sits at time 1 with angle 100, so the time is the curve's x and the angle is
    // 100 times its y. Keys that leave out time or angle start at 0, and a lone "curve": 0.5
    // stands for the handles (0.5, 0, 1, 1).
    const Case cases[] = {
        {"array", R"({"time": 0, "angle": 0, "curve": [0, 0, 0, 1]})", 0.125f, 50.0f},
        {"scalar with c2..c4", R"({"angle": 0, "curve": 0, "c2": 0, "c3": 0, "c4": 1})", 0.125f, 50.0f},
        {"scalar with default c3 = 1", R"({"curve": 0.5})", 0.6875f, 50.0f},
        {"stepped before the next key", R"({"curve": "stepped"})", 0.999f, 0.0f},
        {"stepped at the next key", R"({"curve": "stepped"})", 1.0f, 100.0f},
        {"linear", R"({"time": 0})", 0.3f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = std::string(R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [)") +
                           c.firstKey + R"(, {"time": 1, "angle": 100}]}}}}})";
        RefPtr<SkeletonData> data = dataFromJson(json);
        EXPECT_NEAR(poseAt(data.get(), "a", c.time).getBones()[0].rotation, c.angle, 1e-3f);
    }
}

TEST(Pose, RotationKeysTurnTheShorterWay) {
    RefPtr<SkeletonData> data = dataFromJson(R"({"bones": [{"name": "root", "rotation": 10}], "animations": {"a": {"bones": {"root":
        {"rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}]}}}}})");
    // Keys are added to the setup rotation of 10, which is taken off again here. Adding 720 before
    // fmod keeps the result positive, so 180 and -180 both pass as the same direction.
    float rotation = poseAt(data.get(), "a", 0.5f).getBones()[0].rotation;
    EXPECT_NEAR(std::fmod(rotation - 10.0f + 720.0f, 360.0f), 180.0f, kTolerance);  // through 180, not 0
    // From 170 to -170 the shorter way is 20 degrees up, so a quarter of the time gives 170 + 5 =
    // 175.
    EXPECT_NEAR(poseAt(data.get(), "a", 0.25f).getBones()[0].rotation, 10.0f + 175.0f, kTolerance);
}

// A child at (10, 0) turned 30°, under parents that are turned, scaled or mirrored: its world axes
// in each inheritance mode. Columns (a, c) and (b, d) are the X and Y axes.
TEST(Pose, InheritanceModesUnderATurnedScaledOrMirroredParent) {
    // The cosine of 30 degrees; the sine is the plain 0.5 in the table.
    constexpr float c30 = 0.8660254f;
    struct Case {
        const char* parent;
        const char* mode;
        float a, b, c, d;
    };
    const char* turnedScaled = R"("rotation": 90, "scaleX": 2, "scaleY": 2)";
    const char* mirrored = R"("scaleX": -1)";
    const char* stretched = R"("rotation": 90, "scaleX": 2)";
    // For the first row, the child's X axis (c30, 0.5) is turned 90 degrees to (-0.5, c30) and
    // doubled to (-1, 2 * c30), which are a and c. Under the mirrored parent, noScale keeps the
    // flip, while noScaleOrReflection gives a pure turn of 150 degrees.
    const Case cases[] = {
        {turnedScaled, "normal", -1, -2 * c30, 2 * c30, -1},
        {turnedScaled, "onlyTranslation", c30, -0.5f, 0.5f, c30},
        {turnedScaled, "noRotationOrReflection", 2 * c30, -1, 1, 2 * c30},
        {turnedScaled, "noScale", -0.5f, -c30, c30, -0.5f},
        {turnedScaled, "noScaleOrReflection", -0.5f, -c30, c30, -0.5f},
        {mirrored, "normal", -c30, 0.5f, 0.5f, c30},
        {mirrored, "onlyTranslation", c30, -0.5f, 0.5f, c30},
        {mirrored, "noRotationOrReflection", c30, -0.5f, 0.5f, c30},
        {mirrored, "noScale", -c30, 0.5f, 0.5f, c30},
        {mirrored, "noScaleOrReflection", -c30, -0.5f, 0.5f, -c30},
        // The parent's stretch acts along its own (turned) axis: world y here.
        {stretched, "noRotationOrReflection", c30, -0.5f, 1, 2 * c30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parent) + " / " + c.mode);
        // The parent is moved to y = 5 so that the origin check also covers its position, not only
        // its axes.
        std::string json = std::string(R"({"bones": [{"name": "root"}, {"name": "parent", "parent": "root", "y": 5, )") +
                           c.parent + R"(}, {"name": "child", "parent": "parent", "x": 10, "rotation": 30, "transform": ")" +
                           c.mode + R"("}]})";
        RefPtr<SkeletonData> data = dataFromJson(json);
        Skeleton skeleton(data.get());
        const Bone& parent = skeleton.getBones()[1];
        const Bone& child = skeleton.getBones()[2];
        EXPECT_NEAR(child.a, c.a, kTolerance);
        EXPECT_NEAR(child.b, c.b, kTolerance);
        EXPECT_NEAR(child.c, c.c, kTolerance);
        EXPECT_NEAR(child.d, c.d, kTolerance);
        // Translation is inherited in every mode.
        expectNear(child.getWorldPosition(), parent.localToWorld({10, 0}), "origin");
    }
}

TEST(Pose, SkeletonScaleMirrorsEveryMode) {
    RefPtr<SkeletonData> data = dataFromJson(R"({"bones": [{"name": "root", "x": 4, "rotation": 30},
        {"name": "plain", "parent": "root", "x": 10}, {"name": "alone", "parent": "root", "x": 10, "transform": "onlyTranslation"},
        {"name": "upright", "parent": "root", "x": 10, "transform": "noScale"}]})");
    Skeleton skeleton(data.get());
    Skeleton mirrored(data.get());
    // A negative skeleton scale flips the world's x after the bones are posed. So a, b and worldX
    // change sign while c, d and worldY stay, also for the bones that do not inherit scale from
    // their parent.
    mirrored.scaleX = -1.0f;
    mirrored.updateWorldTransform();
    for (std::size_t i = 0; i < skeleton.getBones().size(); ++i) {
        const Bone& bone = skeleton.getBones()[i];
        const Bone& mirror = mirrored.getBones()[i];
        SCOPED_TRACE(bone.getName());
        expectNear(mirror.getWorldPosition(), {-bone.worldX, bone.worldY}, "position");
        EXPECT_NEAR(mirror.a, -bone.a, kTolerance);
        EXPECT_NEAR(mirror.b, -bone.b, kTolerance);
        EXPECT_NEAR(mirror.c, bone.c, kTolerance);
        EXPECT_NEAR(mirror.d, bone.d, kTolerance);
    }
}

TEST(Pose, ShearTiltsTheAxes) {
    RefPtr<SkeletonData> data = dataFromJson(R"({"bones": [{"name": "root", "shearX": 30, "shearY": -30}]})");
    Skeleton skeleton(data.get());
    const Bone& root = skeleton.getBones()[0];
    // Each shear turns one axis alone: shearX moves the X axis from 0 to 30 degrees and leaves the
    // Y axis to shearY.
    EXPECT_NEAR(root.getWorldRotationX(), 30.0f, kTolerance);
    EXPECT_NEAR(radiansToDegrees(std::atan2(root.d, root.b)), 60.0f, kTolerance);  // Y axis at 90 - 30
}

TEST(Pose, IkPointsOneBoneAndBendsTwo) {
    // The goal is about 14.14 from the upper bone's origin, within the reach of 10 + 10, so the
    // tip can touch it with the elbow at (10, 0) or (0, 10). The last constraint works on the same
    // two bones with the other bend, but its mix of 0 must leave the first one's result alone.
    RefPtr<SkeletonData> data = dataFromJson(R"({
        "bones": [{"name": "root"}, {"name": "upper", "parent": "root", "length": 10},
                  {"name": "lower", "parent": "upper", "x": 10, "length": 10}, {"name": "goal", "parent": "root", "x": 10, "y": 10},
                  {"name": "pointer", "parent": "root", "x": -5, "length": 3}],
        "ik": [{"name": "arm", "bones": ["upper", "lower"], "target": "goal"},
               {"name": "look", "order": 1, "bones": ["pointer"], "target": "goal", "mix": 0.5},
               {"name": "other way", "order": 2, "bones": ["upper", "lower"], "target": "goal", "bendPositive": false, "mix": 0}]
    })");
    Skeleton skeleton(data.get());
    // This reference is used again after the second update below, so it sees the new pose without
    // another lookup.
    const Bone& lower = *skeleton.findBone("lower");
    // The tip of the lower bone reaches the goal at (10, 10), bending the child's (positive) way.
    expectNear(lower.localToWorld({10, 0}), {10, 10}, "tip");
    expectNear(lower.getWorldPosition(), {10, 0}, "elbow");
    // The animated pose is untouched; only the world transform is turned.
    EXPECT_FLOAT_EQ(skeleton.findBone("upper")->rotation, 0.0f);
    // Half way from 0° towards the goal's 33.69° (atan2(10, 15)).
    EXPECT_NEAR(skeleton.findBone("pointer")->getWorldRotationX(), 0.5f * 33.690067f, 1e-3f);
    // Entry 0 is the "arm" constraint. The change takes effect with the next updateWorldTransform,
    // which moves the elbow to the other side of the line to the goal while the tip stays put.
    skeleton.getIkPoses()[0].bendPositive = false;
    skeleton.updateWorldTransform();
    expectNear(lower.localToWorld({10, 0}), {10, 10}, "tip bent the other way");
    expectNear(lower.getWorldPosition(), {0, 10}, "elbow bent the other way");
}
