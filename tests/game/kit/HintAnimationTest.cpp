// Hint overlay: the drag hand at its key times and its final park, the blink, the tap pulse and
// HideHint over hints running side by side.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/scene/Sprite.h"
#include "game/kit/HintAnimation.h"

namespace game::test {
namespace {

// Keeps a running frame count so that tests can name key times from their start instead of adding
// up steps.
class HintAnimationTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        hints = HintAnimation::create();
        layer->addChild(hints);
    }

    // Advances to `seconds` after the start of the test.
    void advanceTo(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just below a whole number doesn't
        // lose one. Times must not decrease within a test, or the step count would turn negative.
        int target = static_cast<int>(seconds * 60.0f + 0.5f);
        step(target - frames);
        frames = target;
    }

    HintAnimation* hints = nullptr;
    // Counts only the frames stepped through advanceTo; a direct step() leaves it behind.
    int frames = 0;
};

TEST_F(HintAnimationTest, StartsWithEverySpriteParkedAndUnseen) {
    EXPECT_EQ(hints->getHand()->getPosition(), stage::Vec2(1000000, 1000000));
    EXPECT_EQ(hints->getHand()->getOpacity(), 0);
    EXPECT_EQ(hints->getHand()->getAnchorPoint(), stage::Vec2(0.3f, 1.0f));
    EXPECT_EQ(hints->getRing()->getOpacity(), 0);
    EXPECT_FALSE(hints->getTapHand()->isVisible());
    EXPECT_EQ(hints->getTapHand()->getTexture(), hints->getHand()->getTexture());
    EXPECT_EQ(hints->getArrow()->getPosition(), stage::Vec2(10000, 10000));
    EXPECT_EQ(hints->getArrow()->getLocalZOrder(), 20);
}

TEST_F(HintAnimationTest, DragHandSlidesVanishesReturnsAndParksAfterItsPasses) {
    stage::Sprite* hand = hints->getHand();
    // The hand waits 1 s, then makes two passes from x 150 to 350: both ends lie 50 to the right
    // of the given 100 and 300. A pass is a 1 s slide plus 0.2 s hidden, so the hand parks at 1 +
    // 2 × 1.2 = 3.4 s.
    hints->OneWayHintAnimation(1.0f, 100, 200, 300, 200, 2, 1);
    const struct {
        float at;
        stage::Vec2 position;
        bool visible;
        // Opacity stays at 255 once the hand is shown; between passes it is hidden by the visible
        // flag alone.
        int opacity;
    } keys[] = {
        {0.5f, {150, 200}, true, 0},        // waiting, still transparent
        {1.0f, {150, 200}, true, 255},      // shown at the shifted start
        {1.5f, {250, 200}, true, 255},      // half way
        {2.0f, {150, 200}, false, 255},     // arrived, hidden and back at the start
        {2.1f, {150, 200}, false, 255},
        {2.2f, {150, 200}, true, 255},      // shown again 0.2 s later
        {2.7f, {250, 200}, true, 255},      // second pass
        {3.3f, {150, 200}, false, 255},
        {3.4f, {10000, 10000}, true, 255},  // both passes done: parked
        {6.0f, {10000, 10000}, true, 255},
    };
    for (const auto& key : keys) {
        advanceTo(key.at);
        SCOPED_TRACE(key.at);
        EXPECT_NEAR(hand->getPositionX(), key.position.x, 0.01f);
        EXPECT_NEAR(hand->getPositionY(), key.position.y, 0.01f);
        EXPECT_EQ(hand->isVisible(), key.visible);
        EXPECT_EQ(hand->getOpacity(), key.opacity);
    }
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, MinusOneRepeatsForTheLifeOfTheNode) {
    hints->OneWayHintAnimation(0.0f, 100, 200, 300, 200, -1, 1);
    advanceTo(1000.0f);  // 833 passes of 1.2 s
    // x 10000 is where a finished drag parks, so any other value means the hint is still going.
    EXPECT_NE(hints->getHand()->getPositionX(), 10000.0f);
    EXPECT_EQ(hints->getHand()->getNumberOfRunningActions(), 1u);
}

TEST_F(HintAnimationTest, BlinkLeavesTheHandTransparentWhereItBlinked) {
    stage::Sprite* hand = hints->getHand();
    // One blink takes 1.5 s: opaque at 0.5 s, transparent by 1.3 s. The second is opaque at 1.5 +
    // 0.5 = 2.0 s, and the third ends at 4.5 s.
    hints->BlinkHint({400, 500}, 3);
    advanceTo(0.5f);
    EXPECT_EQ(hand->getOpacity(), 255);
    advanceTo(1.3f);
    EXPECT_EQ(hand->getOpacity(), 0);
    advanceTo(2.0f);
    EXPECT_EQ(hand->getOpacity(), 255);  // second blink
    advanceTo(4.5f);
    EXPECT_EQ(hand->getOpacity(), 0);
    EXPECT_EQ(hand->getPosition(), stage::Vec2(400, 500));
    // The hand is unseen through its opacity only. The visible flag stays set and the position
    // isn't parked, unlike after a drag.
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, HideHintEndsADragAndATapRunningTogether) {
    hints->OneWayHintAnimation(0.0f, 100, 200, 300, 200, 5, 1);
    hints->ShowTapHintHand({500, 600}, 30.0f, 0.5f);
    stage::Sprite* tapHand = hints->getTapHand();
    // The tap hand is still waiting out its 0.5 s delay, but its anchor and rotation are already
    // set.
    advanceTo(0.4f);
    EXPECT_FALSE(tapHand->isVisible());
    EXPECT_EQ(tapHand->getAnchorPoint(), stage::Vec2(0, 1));
    EXPECT_EQ(tapHand->getRotation(), 30.0f);
    advanceTo(0.65f);
    EXPECT_TRUE(tapHand->isVisible());
    EXPECT_TRUE(hints->getHand()->isVisible());
    // Taken in the middle of the pulse. HideHint doesn't reset the scale, so finding the same
    // value at 2.0 s proves that the pulse stopped there.
    float scaleNow = tapHand->getScaleX();
    EXPECT_LT(scaleNow, 1.0f);  // shrinking towards 0.8
    hints->HideHint();
    advanceTo(2.0f);
    // HideHint parks the drag hand at y 100000, a different place from the (10000, 10000) of a
    // finished drag.
    EXPECT_EQ(hints->getHand()->getPosition(), stage::Vec2(10000, 100000));
    EXPECT_EQ(hints->getHand()->getOpacity(), 0);
    EXPECT_EQ(tapHand->getPosition(), stage::Vec2(10000, 10000));
    EXPECT_FLOAT_EQ(tapHand->getScaleX(), scaleNow);
    for (stage::Sprite* sprite : {hints->getHand(), hints->getRing(), tapHand, hints->getArrow()})
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimationTest, ArrowBouncesAlongItsDirection) {
    const struct {
        int direction;
        // The offset from the given point at the far end of the bounce, 30 frames in. Directions 8
        // and -1 have no offset, so the arrow stands still.
        stage::Vec2 away;
    } cases[] = {{0, {0, -15}}, {5, {15, 15}}, {7, {-15, 15}}, {8, {0, 0}}, {-1, {0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        // The same arrow is reused without hiding it first, so each call must replace the bounce
        // before it or the offsets would mix.
        hints->ShowArrowHint({200, 300}, 0.0f, 0.0f, c.direction);
        step(30);
        EXPECT_EQ(hints->getArrow()->getPosition(), stage::Vec2(200, 300) + c.away);
        step(30);
        EXPECT_EQ(hints->getArrow()->getPosition(), stage::Vec2(200, 300));
    }
    hints->HideArrowHint();
    EXPECT_EQ(hints->getArrow()->getPosition(), stage::Vec2(10000, 10000));
}

}  // namespace
}  // namespace game::test
