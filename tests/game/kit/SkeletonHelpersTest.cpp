// Slot switches, animation queries and the skeleton steps on a three-slot fixture skeleton.
#include <gtest/gtest.h>

#include <set>

#include "KitFixture.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/SkeletonDataCache.h"
#include "game/kit/AddAnimation.h"
#include "game/kit/SetAnimation.h"
#include "game/kit/SkeletonHelpers.h"
#include "harness/LogCapture.h"

namespace game::test {
namespace {

// Exercises the helpers on a skeleton loaded afresh for each test. The data cache is a shared
// instance, so it is cleared before loading and again before the base tear-down. Slot switches are
// judged by the alpha of the slot's colour, which the alpha helper reads straight through the slot
// pointer, so it takes only names the skeleton has. Animation checks look at track 0, and the
// action tests run their steps on the layer instead of on the skeleton.
class SkeletonHelpersTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        SkeletonDataCache::instance().clear();
        dress = createSkeletonAnimation(layer, "kit/dress.json", "kit/dress.atlas", 0.5f, {300, 100}, 4);
        ASSERT_NE(dress, nullptr);
        // A failed load gives an empty skeleton and not null, so both checks are needed; a fatal
        // failure here keeps the test body from running.
        ASSERT_FALSE(dress->isEmpty());
    }
    void TearDown() override {
        SkeletonDataCache::instance().clear();
        KitTest::TearDown();
    }

    float alpha(const char* slot) { return dress->findSlot(slot)->color.a; }

    stage::SkeletonNode* dress = nullptr;
};

TEST_F(SkeletonHelpersTest, IsMadeThroughTheCacheAndPlacedWithoutAnAnimation) {
    EXPECT_EQ(dress->getParent(), layer);
    EXPECT_EQ(dress->getLocalZOrder(), 4);
    EXPECT_EQ(dress->getScaleX(), 0.5f);
    EXPECT_EQ(dress->getPosition(), stage::Vec2(300, 100));
    EXPECT_EQ(dress->getCurrent(0), nullptr);
    // Scale and position belong to the node, so the data can be shared although they differ.
    stage::SkeletonNode* again = createSkeletonAnimation(layer, "kit/dress.json", "kit/dress.atlas", 1.0f, {}, 0);
    EXPECT_EQ(again->getSkeletonData(), dress->getSkeletonData()) << "one load per atlas";

    stage::test::LogCapture log;
    stage::SkeletonNode* missing = createSkeletonAnimation(layer, "nobody.json", "nobody.atlas", 1.0f, {}, 0);
    ASSERT_NE(missing, nullptr) << "an empty skeleton stands in";
    EXPECT_TRUE(missing->isEmpty());
    EXPECT_TRUE(log.has("nobody"));
    ShowSlot(missing, "top_shirt");
    EXPECT_EQ(GetAnimationDuration(missing, "Idle"), 0.0f);

    // Unlike the form that takes file names, this one starts "Idle" by itself.
    stage::SkeletonNode* shared = createSkeletonAnimationWithData(layer, dress->getSkeletonData(), 1.0f, {}, 0);
    ASSERT_NE(shared->getCurrent(0), nullptr);
    EXPECT_EQ(shared->getCurrent(0)->getAnimationName(), "Idle");
}

TEST_F(SkeletonHelpersTest, SubstringSwitchesTheFamilyAndLogsEachShownIndex) {
    // The empty string is part of every name, so this hides all the slots and gives the next call
    // a known start.
    HideSlotSubStr(dress, "");
    EXPECT_EQ(alpha("shoes"), 0.0f);
    stage::test::LogCapture log("kit");
    ShowSlotSubStr(dress, "top_");
    EXPECT_EQ(alpha("top_shirt"), 1.0f);
    EXPECT_EQ(alpha("top_dress"), 1.0f);
    EXPECT_EQ(alpha("shoes"), 0.0f) << "left as it was";
    // One line for each of the two matches and none for "shoes"; the capture began after the
    // hiding.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"show 0", "show 1"}));
    HideSlotSubStr(dress, "Top");  // case-sensitive: nothing
    EXPECT_EQ(alpha("top_shirt"), 1.0f);
}

TEST_F(SkeletonHelpersTest, ExactSwitchesSetAlphaOnlyAndUnknownNamesAreANoOp) {
    stage::Slot* shoes = dress->findSlot("shoes");
    // Four different channel values make a change to the wrong channel visible.
    shoes->color = stage::Color4F(0.2f, 0.3f, 0.4f, 0.5f);
    HideSlot(dress, "shoes");
    ShowSlot(dress, "shoes");
    EXPECT_EQ(shoes->color.a, 1.0f) << "back to 1, not to the alpha it had";
    EXPECT_EQ(shoes->color.r, 0.2f);
    setSlotAlpha(dress, "shoes", 0.3f);
    EXPECT_EQ(shoes->color.a, 0.3f) << "part way";
    EXPECT_EQ(shoes->color.g, 0.3f);
    stage::test::LogCapture log;
    ShowSlot(dress, "hat");
    HideSlot(nullptr, "shoes");
    setSlotAlpha(nullptr, "shoes", 0.5f);
    EXPECT_TRUE(log.has("hat"));
}

TEST_F(SkeletonHelpersTest, AnimationQueriesMatchNamesExactly) {
    EXPECT_FLOAT_EQ(GetAnimationDuration(dress, "Tap_2"), 0.8f);
    EXPECT_EQ(GetAnimationDuration(dress, "tap_2"), 0.0f);
    EXPECT_EQ(GetAnimationDuration(dress, "Run"), 0.0f);
    // Nothing is playing yet, which counts as no match.
    EXPECT_FALSE(CompareRunningAnimation(dress, "Walk"));
    dress->setAnimation(0, "Walk", true);
    EXPECT_TRUE(CompareRunningAnimation(dress, "Walk"));
    EXPECT_FALSE(CompareRunningAnimation(dress, "walk"));

    std::set<std::string> taps;
    // With two candidates drawn evenly, 32 draws miss one of them about once in two billion runs.
    for (int i = 0; i < 32; ++i) taps.insert(GetRandomTapAnimation(dress));
    // Unlike the lookups above, the search for tap names ignores case, as "TAP_big" shows.
    EXPECT_EQ(taps, (std::set<std::string>{"Tap_2", "TAP_big"}));
    stage::test::LogCapture quiet;
    EXPECT_EQ(GetRandomTapAnimation(stage::SkeletonNode::createWithData(nullptr)), "NOTFOUND");
}

TEST_F(SkeletonHelpersTest, SkeletonStepsActOnTheirSkeletonAtEveryRound) {
    // The step runs on the layer; the skeleton it names is another node.
    layer->runAction(stage::RepeatForever::create(
        stage::Sequence::create(SetAnimation::create(dress, "Tap_2", false), stage::DelayTime::create(1.0f))));
    step();
    ASSERT_NE(dress->getCurrent(0), nullptr);
    EXPECT_EQ(dress->getCurrent(0)->getAnimationName(), "Tap_2");
    // "Tap_2" lasts 0.8 s, so it is over at 0.9 s. The round restarts at 1.0 s, and at 1.1 s the
    // new play is only 0.1 s old.
    advance(0.9f);
    EXPECT_TRUE(dress->getCurrent(0)->isComplete());
    advance(0.2f);
    EXPECT_FALSE(dress->getCurrent(0)->isComplete()) << "set again on the next round";

    // Otherwise the repeating sequence would go on setting "Tap_2" over the queued animation.
    layer->stopAllActions();
    layer->runAction(AddAnimation::create(dress, "Walk", true));
    step();
    // Adding queues the animation behind the current one, where setting would replace it.
    ASSERT_NE(dress->getCurrent(0)->getNext(), nullptr);
    EXPECT_EQ(dress->getCurrent(0)->getNext()->getAnimationName(), "Walk");
}

TEST_F(SkeletonHelpersTest, SkeletonStepKeepsItsSkeletonAliveAfterItLeavesTheScene) {
    // The reference keeps the step readable after its sequence has ended.
    stage::RefPtr<SetAnimation> step1 = SetAnimation::create(dress, "Walk", true);
    layer->runAction(stage::Sequence::create(stage::DelayTime::create(0.5f), step1.get()));
    // The layer lets go of the skeleton before the step fires at 0.5 s, so the step's own hold is
    // what keeps it alive.
    dress->removeFromParent();
    advance(1.0f);  // the pool has drained; the step still holds the skeleton
    EXPECT_EQ(step1->getSkeleton()->getCurrent(0)->getAnimationName(), "Walk");
}

}  // namespace
}  // namespace game::test
