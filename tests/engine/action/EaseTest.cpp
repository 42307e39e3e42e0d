/*
 * Checks the easing curves and the actions that apply them to an inner action. A table pairs a
 * curve function with the wrapper that should follow it, and one test runs through it for the
 * exact end values. The other tests pin some curve shapes, and what a sequence does when its
 * progress goes past one or runs backwards.
 */
#include <algorithm>
#include <functional>

#include "engine/action/Actions.h"
#include "tests/engine/action/ActionTestSupport.h"

using namespace stage;
using stage::test::ActionTest;
using stage::test::RecordingAction;

namespace {
struct Wrapper {
    const char* name;
    float (*curve)(float);
    std::function<ActionEase*(IntervalAction*)> wrap;
};

// Fixes the rate so that the curve fits the one-argument function pointer in Wrapper. It must
// match the rate given to EaseIn::create in the table.
float in2(float t) { return ease::in(t, 2.0f); }
float out3(float t) { return ease::out(t, 3.0f); }
float inOut2(float t) { return ease::inOut(t, 2.5f); }

const std::vector<Wrapper>& wrappers() {
    static const std::vector<Wrapper> list = {
        {"sine in", ease::sineIn, [](IntervalAction* a) { return EaseSineIn::create(a); }},
        {"sine out", ease::sineOut, [](IntervalAction* a) { return EaseSineOut::create(a); }},
        {"sine in-out", ease::sineInOut, [](IntervalAction* a) { return EaseSineInOut::create(a); }},
        {"back in", ease::backIn, [](IntervalAction* a) { return EaseBackIn::create(a); }},
        {"back out", ease::backOut, [](IntervalAction* a) { return EaseBackOut::create(a); }},
        {"back in-out", ease::backInOut, [](IntervalAction* a) { return EaseBackInOut::create(a); }},
        {"bounce in", ease::bounceIn, [](IntervalAction* a) { return EaseBounceIn::create(a); }},
        {"bounce out", ease::bounceOut, [](IntervalAction* a) { return EaseBounceOut::create(a); }},
        {"bounce in-out", ease::bounceInOut, [](IntervalAction* a) { return EaseBounceInOut::create(a); }},
        {"in, rate 2", in2, [](IntervalAction* a) { return EaseIn::create(a, 2.0f); }},
        {"out, rate 3", out3, [](IntervalAction* a) { return EaseOut::create(a, 3.0f); }},
        {"in-out, rate 2.5", inOut2, [](IntervalAction* a) { return EaseInOut::create(a, 2.5f); }},
    };
    return list;
}

}  // namespace

TEST_F(ActionTest, EveryEasingStartsAtExactlyZeroAndEndsAtExactlyOne) {
    for (const Wrapper& w : wrappers()) {
        SCOPED_TRACE(w.name);
        EXPECT_EQ(w.curve(0.0f), 0.0f);
        EXPECT_EQ(w.curve(1.0f), 1.0f);

        std::vector<std::string> log;
        Node* node = addNode();
        node->setScale(0.3f);
        // 0.7 s is about 42 frames, so the run ends within the limit of 100. It has to, because
        // the action writes to a log that lives for one pass of the loop.
        node->runAction(w.wrap(Spawn::create(ScaleTo::create(0.7f, 1.0f), RecordingAction::create(&log, "a", 0.7f))));
        framesUntilIdle(node, 100);
        EXPECT_EQ(node->getScale(), 1.0f);
        ASSERT_GE(log.size(), 3u);
        // The last entry is the stop, so the one before it is the final update.
        EXPECT_EQ(log[log.size() - 2], "a t=1");
    }
}

TEST_F(ActionTest, EasingCurvesHaveTheirShape) {
    EXPECT_FLOAT_EQ(ease::sineOut(0.5f), 0.70710678f);
    EXPECT_FLOAT_EQ(ease::bounceOut(0.5f), 0.765625f);
    // Back curves leave the range 0 to 1, so an inner action must cope with progress below zero
    // and above one.
    EXPECT_FLOAT_EQ(ease::backIn(0.5f), -0.0876975f);
    EXPECT_GT(ease::backOut(0.8f), 1.0f);
    EXPECT_LT(ease::bounceOut(0.8f), ease::bounceOut(0.72f));  // it rebounds
}

TEST_F(ActionTest, AnEasedSequenceOvershootsItsLastStepAndEndsOnItsTarget) {
    Node* node = addNode();
    // A curve value of 1.1 puts the sequence at 0.44 s of its 0.4 s, which is 0.24 s into the 0.2
    // s last step: progress 1.2 and scale 1.1 − 0.1 × 1.2 = 0.98.
    node->runAction(EaseBackOut::create(Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f))));
    float lowest = 2.0f;
    for (int i = 0; i < 24; ++i) {
        frames(1);
        lowest = std::min(lowest, node->getScale());
    }
    EXPECT_LT(lowest, 0.99f);
    EXPECT_EQ(node->getScale(), 1.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, AnEasingThatRunsBackNeverRepeatsAStepOfItsSequence) {
    int first = 0, middle = 0, last = 0;
    Node* node = addNode();
    // The curve nears 1, falls back to about 0.75 (0.6 s of the 0.8 s sequence) and rises again,
    // so progress goes backwards within the second delay while the callbacks must still count one.
    node->runAction(EaseBounceOut::create(Sequence::create(CallFunc::create([&] { ++first; }), DelayTime::create(0.5f),
                                                           CallFunc::create([&] { ++middle; }), DelayTime::create(0.3f),
                                                           CallFunc::create([&] { ++last; }))));
    framesUntilIdle(node, 100);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(last, 1);
}
