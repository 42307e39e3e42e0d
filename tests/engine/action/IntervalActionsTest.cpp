/*
 * Checks what interval actions do to a node: the state they end on, the values on the way, and how
 * they combine or reverse. The end states come from a table that one test runs at two frame
 * lengths; the remaining tests look at one behaviour apiece. Comparison is exact where an action
 * has a given end value, and has a tolerance where offsets of several actions add up.
 */
#include <functional>

#include "engine/action/Actions.h"
#include "tests/engine/action/ActionTestSupport.h"

using namespace stage;
using stage::test::ActionTest;
using stage::test::RecordingAction;

namespace {
// Being both a Node and a PercentageTarget, it can stand in the scene and be driven by the
// progress actions. It does not clamp, so the test sees the raw value.
class Meter : public Node, public PercentageTarget {
public:
    static Meter* create() { return createAutoreleased<Meter>(); }
    void setPercentage(float percentage) override { percentage_ = percentage; }
    float getPercentage() const override { return percentage_; }

private:
    float percentage_ = 0.0f;
};

// One row of the end-state table. Node and action come from functions because the table is static,
// while both are wanted afresh for each run.
struct EndCase {
    const char* name;
    std::function<void(Node&)> prepare;
    std::function<Action*()> make;
    std::function<void(const Node&)> expectEnd;
};

// Expected values use the same float arithmetic as the target, such as 0.1f * 3.0f, since the
// comparison is exact. The tint-by case starts from the default white: 255 + 100 = 355 wraps to
// 99, and 255 − 300 = −45 wraps to 211. The rotate-to case ends on 10, not on 370, although it
// turns forward through 360.
const std::vector<EndCase>& endCases() {
    static const std::vector<EndCase> cases = {
        {"scale-to 1.0", [](Node& n) { n.setScale(0.3f); }, [] { return ScaleTo::create(0.5f, 1.0f); },
         [](const Node& n) { EXPECT_EQ(n.getScaleX(), 1.0f); EXPECT_EQ(n.getScaleY(), 1.0f); }},
        {"scale-to per axis", [](Node& n) { n.setScale(0.7f); }, [] { return ScaleTo::create(0.7f, 0.1f, 2.3f); },
         [](const Node& n) { EXPECT_EQ(n.getScaleX(), 0.1f); EXPECT_EQ(n.getScaleY(), 2.3f); }},
        {"scale-by", [](Node& n) { n.setScale(0.1f, 0.3f); }, [] { return ScaleBy::create(0.4f, 3.0f, 0.5f); },
         [](const Node& n) { EXPECT_EQ(n.getScaleX(), 0.1f * 3.0f); EXPECT_EQ(n.getScaleY(), 0.3f * 0.5f); }},
        {"move-to", [](Node& n) { n.setPosition(0.1f, 0.3f); }, [] { return MoveTo::create(0.7f, {123.4f, -56.7f}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(123.4f, -56.7f)); }},
        {"move-by", [](Node& n) { n.setPosition(0.1f, 0.3f); }, [] { return MoveBy::create(0.5f, {0.2f, 0.1f}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(0.1f + 0.2f, 0.3f + 0.1f)); }},
        {"jump-to", [](Node& n) { n.setPosition(10, 10); }, [] { return JumpTo::create(1.0f, {300.3f, 40.1f}, 50, 3); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(300.3f, 40.1f)); }},
        {"jump in place", [](Node& n) { n.setPosition(100.7f, 200.1f); },
         [] { return JumpBy::create(1.0f, {}, 20, 3); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(100.7f, 200.1f)); }},
        {"bezier-to", [](Node& n) { n.setPosition(5, 5); },
         [] { return BezierTo::create(0.9f, {{0.1f, 90.0f}, {50.3f, 120.0f}, {77.7f, 0.3f}}); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(77.7f, 0.3f)); }},
        {"rotate-to the short way", [](Node& n) { n.setRotation(350.0f); },
         [] { return RotateTo::create(0.5f, 10.0f); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 10.0f); }},
        {"rotate-by a full turn", [](Node& n) { n.setRotation(0.3f); }, [] { return RotateBy::create(5.0f, 360.0f); },
         [](const Node& n) { EXPECT_EQ(n.getRotation(), 0.3f + 360.0f); }},
        {"fade-to 254", [](Node& n) { n.setOpacity(0); }, [] { return FadeTo::create(0.3f, 254); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 254); }},
        {"fade-in", [](Node& n) { n.setOpacity(100); }, [] { return FadeIn::create(0.7f); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 255); }},
        {"fade-out", [](Node& n) { n.setOpacity(253); }, [] { return FadeOut::create(0.7f); },
         [](const Node& n) { EXPECT_EQ(n.getOpacity(), 0); }},
        {"tint-to", [](Node&) {}, [] { return TintTo::create(0.2f, 100, 101, 102); },
         [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(100, 101, 102)); }},
        {"tint-by wraps like 8-bit channels", [](Node&) {}, [] { return TintBy::create(1.0f, 0, 100, -300); },
         [](const Node& n) { EXPECT_EQ(n.getColor(), Color3B(255, 99, 211)); }},
        {"delay leaves the node alone", [](Node& n) { n.setPosition(4, 5); }, [] { return DelayTime::create(0.3f); },
         [](const Node& n) { EXPECT_EQ(n.getPosition(), Vec2(4, 5)); }},
    };
    return cases;
}

}  // namespace

TEST_F(ActionTest, EveryIntervalActionEndsExactlyOnItsTarget) {
    // Frames of 0.13 s do not divide the durations, so the last one overshoots: 0.5 s takes four
    // frames, or 0.52 s. The longest case, 5 s, needs about 300 frames of 1/60 s, well under the
    // limit of 1000.
    for (float dt : {kFrame, 0.13f}) {
        for (const EndCase& c : endCases()) {
            SCOPED_TRACE(testing::Message() << c.name << ", frames of " << dt << " s");
            Node* node = addNode();
            c.prepare(*node);
            node->runAction(c.make());
            framesUntilIdle(node, 1000, dt);
            c.expectEnd(*node);
        }
    }
}

TEST_F(ActionTest, ProgressActionsDriveAPercentageTargetAndIgnoreOtherNodes) {
    Meter* meter = addNode(Meter::create());
    meter->setPercentage(12.5f);
    meter->runAction(ProgressTo::create(1.5f, 100.0f));
    frames(45);
    EXPECT_FLOAT_EQ(meter->getPercentage(), 12.5f + 87.5f * 0.5f);
    framesUntilIdle(meter, 100);
    EXPECT_EQ(meter->getPercentage(), 100.0f);

    meter->runAction(ProgressFromTo::create(0.5f, 30.0f, 0.1f));
    framesUntilIdle(meter, 100);
    EXPECT_EQ(meter->getPercentage(), 0.1f);

    Node* plain = addNode();
    plain->runAction(ProgressTo::create(0.1f, 50.0f));
    // A node without a percentage is left alone, but the action still takes its 0.1 s, which is
    // six frames.
    EXPECT_EQ(framesUntilIdle(plain, 100), 6);
}

TEST_F(ActionTest, OpacityAndColourTruncateOnTheWay) {
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(FadeIn::create(1.0f));
    node->runAction(TintTo::create(1.0f, 0, 0, 0));
    frames(1, 0.3f);  // 255 × 0.3 = 76.5
    EXPECT_EQ(node->getOpacity(), 76);
    EXPECT_EQ(node->getColor(), Color3B(178, 178, 178));  // 255 − 76.5
    // The second value is worked out from the start, 255 × 0.6 = 153; adding to the truncated 76
    // would give 152.
    frames(1, 0.3f);
    EXPECT_EQ(node->getOpacity(), 153);
}

TEST_F(ActionTest, UpdateRunsBelowOneUntilTheLastCallWhichIsExactlyOne) {
    std::vector<std::string> log;
    Node* node = addNode();
    node->runAction(RecordingAction::create(&log, "a", 0.1f));
    // The fourth frame reaches 0.12 s, past the 0.1 s duration, and its progress is held at 1
    // instead of 1.2. The other six frames find no action left.
    frames(10, 0.03f);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "a t=0.3", "a t=0.6", "a t=0.9", "a t=1", "a stop"}));
}

TEST_F(ActionTest, RotateToTakesTheShortWayRound) {
    Node* node = addNode();
    node->setRotation(350.0f);
    node->runAction(RotateTo::create(1.0f, 10.0f));
    frames(1, 0.5f);
    // From 350 the short way to 10 is +20, so halfway is 360, not folded back to 0. The long way,
    // −340, would give 180 here.
    EXPECT_FLOAT_EQ(node->getRotation(), 360.0f);
}

TEST_F(ActionTest, OffsetMovesOnOneNodeAddUp) {
    Node* node = addNode();
    node->setPosition(10, 10);
    node->runAction(MoveBy::create(1.0f, {100, 0}));
    node->runAction(JumpBy::create(0.5f, {0, 50}, 30, 2));
    frames(1, 0.25f);
    // A quarter of the 100 is 25, added to the start at 10. The jump must not undo this, as it
    // would if it set positions from its own start.
    EXPECT_FLOAT_EQ(node->getPositionX(), 35.0f);
    framesUntilIdle(node, 10, 0.25f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({110, 60}, 1e-3f));
}

TEST_F(ActionTest, ReversedActionsUndoTheOriginal) {
    Node* node = addNode();
    node->setPosition(10, 20);
    node->setScale(2.0f);
    auto* there = Spawn::create(MoveBy::create(0.5f, {30, -10}), ScaleBy::create(0.25f, 2.0f),
                                BezierBy::create(0.5f, {{10, 40}, {20, 40}, {30, 0}}));
    // reverse() is called before the first half has run, so it must rest on the action's
    // parameters and not on a captured start. The state between the halves is position (70, 10)
    // and scale 4.
    node->runAction(Sequence::create(there, there->reverse()));
    framesUntilIdle(node, 100);
    EXPECT_TRUE(node->getPosition().fuzzyEquals({10, 20}, 1e-4f));
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
}
