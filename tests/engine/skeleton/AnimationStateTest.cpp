/*
 * Plays short animations on a small skeleton and checks which entry is current on a track, how
 * queued entries take over, and what pose results. The skeleton comes from the JSON text below,
 * with round angles so that a pose can be worked out by hand. step() moves time on and poses the
 * skeleton once, so tests use it for exact times, and play() splits longer stretches into frames.
 * Bone angles are keyed relative to the setup pose, which matters for the head with its 5°.
 */
#include <gtest/gtest.h>

#include "SkeletonTestSupport.h"
#include "engine/skeleton/AnimationState.h"

using namespace stage;
using namespace stage::test;

namespace {

// "turn" keys the arm from 0° to 100° over 1 s; "lift" keys it from 200° to 300° over 0.5 s; "spin"
// (1 s, made to loop) keys it from 0° to 50°; "blink" keys the eye's colour; "nod" keys the head only.
constexpr const char* kJson = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}, {"name": "head", "parent": "root", "rotation": 5}],
    "slots": [{"name": "eye", "bone": "head"}, {"name": "hat", "bone": "head"}],
    "animations": {
        "turn": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 100}]}}},
        "lift": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 200}, {"time": 0.5, "angle": 300}]}}},
        "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 50}]}}},
        "blink": {"slots": {"eye": {"color": [{"time": 0, "color": "ffffff00"}, {"time": 0.2, "color": "ffffffff"}]}}},
        "nod": {"bones": {"head": {"rotate": [{"time": 0, "angle": 10}, {"time": 1, "angle": 20}]}}}
    }
})";

class AnimationStateTest : public ::testing::Test {
protected:
    AnimationStateTest() : data(dataFromJson(kJson)), skeleton(data.get()), state(data.get()) {}

    // Advances in steps of 1/60 s like the frame loop, posing after each step.
    void play(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 0.15 s gives 9 frames, even if the product
        // comes out just under 9.
        int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) step(1.0f / 60.0f);
    }
    // The order matters: update() moves the tracks on, apply() writes the pose for the new time,
    // and the world transform is then computed from that pose.
    void step(float dt) {
        state.update(dt);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
    }
    // Reads the bone's own rotation, not its world rotation, so it can be compared directly with
    // the keyed angles.
    float arm() { return skeleton.findBone("arm")->rotation; }
    float head() { return skeleton.findBone("head")->rotation; }

    // Must stay declared before the other two: members are initialised in this order, and both are
    // built from data.get().
    RefPtr<SkeletonData> data;
    Skeleton skeleton;
    AnimationState state;
};

}  // namespace

TEST_F(AnimationStateTest, SetMakesAnEntryCurrentAtOnce) {
    EXPECT_EQ(state.getCurrent(0), nullptr);
    TrackEntry* entry = state.setAnimation(0, "turn", false);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(state.getCurrent(0), entry);
    EXPECT_EQ(entry->getAnimationName(), "turn");
    EXPECT_FALSE(entry->getLoop());
    EXPECT_EQ(entry->getTrackIndex(), 0);
    step(0.5f);
    EXPECT_FLOAT_EQ(entry->getTrackTime(), 0.5f);
    EXPECT_FALSE(entry->isComplete());
    EXPECT_NEAR(arm(), 50.0f, 1e-3f);
}

TEST_F(AnimationStateTest, AFinishedOneShotStaysCurrentHoldingItsLastPose) {
    TrackEntry* entry = state.setAnimation(0, "turn", false);
    play(3.0f);
    EXPECT_EQ(state.getCurrent(0), entry);
    EXPECT_TRUE(entry->isComplete());
    EXPECT_EQ(entry->getNext(), nullptr);
    // The track clock runs on past the end, while the animation time stops at the length of 1 s
    // and holds the arm at 100°.
    EXPECT_NEAR(entry->getTrackTime(), 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(entry->getAnimationTime(), 1.0f);
    EXPECT_FLOAT_EQ(arm(), 100.0f);
}

TEST_F(AnimationStateTest, QueuedEntryStartsWhenTheOneBeforeEndsCarryingTheLeftoverTime) {
    TrackEntry* first = state.setAnimation(0, "turn", false);
    // A delay of 0 means that the entry starts when the one before it ends.
    TrackEntry* second = state.addAnimation(0, "lift", false, 0.0f);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getNext(), second);
    step(0.9f);
    EXPECT_EQ(state.getCurrent(0), first);
    // The time reaches 1.1 s, 0.1 s past the end of "turn". "lift" starts with that remainder and
    // shows 200 + 100 × 0.1 / 0.5 = 220°.
    step(0.2f);
    EXPECT_EQ(state.getCurrent(0), second);
    EXPECT_NEAR(second->getTrackTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(arm(), 220.0f, 1e-3f);
}

TEST_F(AnimationStateTest, QueuedBehindALoopStartsWhenTheCurrentCycleEnds) {
    TrackEntry* loop = state.setAnimation(0, "spin", true);
    play(1.3f);
    EXPECT_EQ(state.getCurrent(0), loop);
    EXPECT_TRUE(loop->isComplete());  // a loop completes with its first cycle and plays on
    // 1.3 s is 0.3 s into the second cycle, and 0.3 × 50° is 15°.
    EXPECT_NEAR(arm(), 15.0f, 0.5f);  // wrapped into its second cycle
    // Queued at 1.3 s, the entry waits for the cycle boundary at 2 s. After 0.6 s and 0.15 s more
    // the time is 2.05 s, so it has run for 0.05 s.
    TrackEntry* next = state.addAnimation(0, "lift", false, 0.0f);
    play(0.6f);  // 1.9 s: still in the cycle that ends at 2 s
    EXPECT_EQ(state.getCurrent(0), loop);
    play(0.15f);
    EXPECT_EQ(state.getCurrent(0), next);
    EXPECT_NEAR(next->getTrackTime(), 0.05f, 1e-3f);
}

TEST_F(AnimationStateTest, AddOnAnEmptyTrackStartsAtOnceAndAPositiveDelayCountsFromThePreviousStart) {
    TrackEntry* first = state.addAnimation(1, "turn", false, 0.0f);
    EXPECT_EQ(state.getCurrent(1), first);
    EXPECT_EQ(state.getCurrent(0), nullptr);
    // The 0.25 s counts from the start of "turn", which is cut short long before its full second.
    // At 0.2 s the first entry is still current and at 0.3 s the second has taken over.
    TrackEntry* second = state.addAnimation(1, "lift", false, 0.25f);
    play(0.2f);
    EXPECT_EQ(state.getCurrent(1), first);
    play(0.1f);
    EXPECT_EQ(state.getCurrent(1), second);
}

TEST_F(AnimationStateTest, SetDropsTheQueueAndSeveralShortEntriesCanPassInOneFrame) {
    state.setAnimation(0, "turn", false);
    state.addAnimation(0, "lift", false, 0.0f);
    // Replacing the current entry also discards the "lift" queued behind it, so the new entry has
    // no successor.
    TrackEntry* replaced = state.setAnimation(0, "spin", false);
    EXPECT_EQ(replaced->getNext(), nullptr);
    state.addAnimation(0, "blink", false, 0.0f);  // 0.2 s
    TrackEntry* last = state.addAnimation(0, "lift", false, 0.0f);
    // One step covers "spin" (1 s) and the whole of "blink" (0.2 s), which is never current at the
    // end of a frame. The 0.1 s left over goes to "lift".
    step(1.3f);
    EXPECT_EQ(state.getCurrent(0), last);
    EXPECT_NEAR(last->getTrackTime(), 0.1f, 1e-5f);
}

TEST_F(AnimationStateTest, ClearEmptiesTheTrackAndKeepsThePose) {
    state.setAnimation(0, "turn", false);
    state.setAnimation(1, "nod", true);
    play(0.5f);
    state.clearTrack(1);
    EXPECT_EQ(state.getCurrent(1), nullptr);
    EXPECT_NE(state.getCurrent(0), nullptr);
    // "nod" loops and would have moved the head on during the next half second. An unchanged angle
    // shows that the cleared track no longer poses it, and also that the head is not reset to its
    // setup pose.
    float held = head();
    play(0.5f);
    EXPECT_FLOAT_EQ(head(), held);
    state.clearTracks();
    EXPECT_EQ(state.getCurrent(0), nullptr);
    float arm0 = arm();
    play(0.5f);
    EXPECT_FLOAT_EQ(arm(), arm0);
}

TEST_F(AnimationStateTest, UnknownNamesAreALoggedNoOp) {
    TrackEntry* entry = state.setAnimation(0, "turn", true);
    TrackEntry* queued = state.addAnimation(0, "lift", false, 0.0f);
    LogCapture log;
    std::vector<std::string> missing;
    // The sink captures a local vector, so it is removed again further down, before the test ends.
    int sink = Log::addMissingSink([&](const std::string& kind, const std::string& file, const std::string& part) {
        missing.push_back(kind + ":" + file + ":" + part);
    });
    EXPECT_EQ(state.setAnimation(0, "dance", false), nullptr);
    EXPECT_EQ(state.addAnimation(0, "dance", false, 0.0f), nullptr);
    // Valid track numbers run from 0 to kMaxTracks - 1. This call and the next lie just outside on
    // either side and account for the two "no track" lines.
    EXPECT_EQ(state.setAnimation(-1, "turn", false), nullptr);
    EXPECT_EQ(state.addAnimation(AnimationState::kMaxTracks, "turn", false, 0.0f), nullptr);
    // Scenes ask for the same missing name every frame, and every node of a skeleton asks: it is
    // logged and reported once per skeleton file and name.
    AnimationState sameSkeleton(data.get());
    EXPECT_EQ(sameSkeleton.setAnimation(1, "dance", true), nullptr);
    EXPECT_EQ(sameSkeleton.setAnimation(1, "jig", true), nullptr);
    Log::removeSink(sink);
    // "dance" was asked for three times, through two states that share the skeleton data, and is
    // logged once. "jig" is another name and gets its own report.
    EXPECT_EQ(log.count("no animation \"dance\""), 1u);
    EXPECT_EQ(missing, (std::vector<std::string>{"animation:test.json:dance", "animation:test.json:jig"}));
    EXPECT_EQ(log.count("no track"), 2u);
    // The failed calls have touched neither the playing entry nor the one queued behind it.
    EXPECT_EQ(state.getCurrent(0), entry);
    EXPECT_EQ(entry->getNext(), queued);
    // Asking for a track that was never used gives null.
    EXPECT_EQ(state.getCurrent(5), nullptr);
}

TEST_F(AnimationStateTest, HigherTracksOverrideWhatTheyKey) {
    state.setAnimation(0, "turn", false);
    state.setAnimation(1, "lift", false);
    state.setAnimation(2, "nod", false);
    step(0.25f);
    // At 0.25 s "turn" alone would give 25° and "lift" gives 250°. The higher track replaces the
    // lower value; a sum would be 275°.
    EXPECT_NEAR(arm(), 250.0f, 1e-3f);   // track 1 over track 0
    EXPECT_NEAR(head(), 17.5f, 1e-3f);   // setup 5° + 12.5° from track 2
}

// The game shows and hides items through slot alpha: only an animation keying that colour overrides it.
TEST_F(AnimationStateTest, SlotColoursSetByTheGameStayUnlessKeyed) {
    // Both alphas are set before anything plays. "turn" keys no slot, so half a second of posing
    // must leave them alone.
    skeleton.findSlot("hat")->color.a = 0.0f;
    skeleton.findSlot("eye")->color.a = 0.3f;
    state.setAnimation(0, "turn", true);
    play(0.5f);
    EXPECT_FLOAT_EQ(skeleton.findSlot("hat")->color.a, 0.0f);
    EXPECT_FLOAT_EQ(skeleton.findSlot("eye")->color.a, 0.3f);
    state.setAnimation(1, "blink", false);
    play(0.5f);
    // The alpha keys of "blink" end at 0.2 s, and the last value of 1 is held from then on. The
    // hat is not keyed by either animation and keeps its 0.
    EXPECT_FLOAT_EQ(skeleton.findSlot("eye")->color.a, 1.0f);
    EXPECT_FLOAT_EQ(skeleton.findSlot("hat")->color.a, 0.0f);
}

TEST_F(AnimationStateTest, AReplacedAnimationsKeysReturnToTheSetupPose) {
    state.setAnimation(0, "nod", false);
    play(0.5f);
    // Halfway through "nod" the key gives 15°, added to the setup angle of 5°.
    EXPECT_NEAR(head(), 20.0f, 1e-3f);
    state.setAnimation(0, "turn", false);
    step(1.0f / 60.0f);
    // "turn" does not key the head, so the first apply() after the change puts it back to 5°
    // instead of leaving it at 20°.
    EXPECT_FLOAT_EQ(head(), 5.0f);
    // An entry replaced before it was ever applied leaves nothing behind to reset.
    skeleton.findBone("head")->rotation = 42.0f;
    state.setAnimation(0, "nod", false);
    state.setAnimation(0, "turn", false);
    step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(head(), 42.0f);
}
