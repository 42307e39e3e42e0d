// Feedback effects: where each ends, the single pulse, and the tool parked as its resting picture shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "KitFixture.h"
#include "engine/scene/Sprite.h"
#include "game/kit/EffectHelpers.h"
#include "game/kit/NodeHelpers.h"

namespace game::test {
namespace {

using EffectHelpersTest = KitTest;

// The button starts at half size but must end at 1.0, the window factor here, so the effect can't
// be scaling relative to what it found.
TEST_F(EffectHelpersTest, TapEffectEndsOnTheWindowFactorWhateverTheScaleWas) {
    stage::Sprite* button = createSprite(layer, "Setting_Skip.png", 100.0f, 100.0f);
    button->setScale(0.5f);
    TapEffect(button);
    EXPECT_NE(button->getActionByTag(kTapEffectTag), nullptr);
    float largest = 0.0f;
    // The peak is gathered frame by frame because the final scale alone can't show that the button
    // swelled. 24 frames are 0.4 s, by which time the effect must be over.
    for (int frame = 0; frame < 24; ++frame) {
        step();
        largest = std::max(largest, button->getScaleX());
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 1.0f);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0u);
}

TEST_F(EffectHelpersTest, OnlyOnePulseRunsHoweverOftenItIsAskedFor) {
    stage::Sprite* item = createSprite(layer, "Setting_Skip.png", 100.0f, 100.0f);
    // Unequal scales show that the pulse adds 0.1 to each axis: 0.8 becomes 0.9 and 0.6 becomes
    // 0.7. Multiplying by 1.1 would give 0.88 and 0.66.
    item->setScale(0.8f, 0.6f);
    ScaleInOutEffect(item);
    ScaleInOutEffect(item);
    // This call asks for a delay, yet the peak still comes at 0.5 s: the pulse already running is
    // kept, not replaced.
    ScaleInOutEffect(item, 0.5f);
    EXPECT_EQ(item->getNumberOfRunningActionsByTag(kPulseTag), 1u);
    advance(0.5f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(item->getScaleY(), 0.7f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.8f);
    advance(10.0f);  // ten more cycles: still around the scale it started from
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(item->getScaleY(), 0.6f);
}

// One cycle is 1 s of waiting, 0.5 s up and 0.5 s down, so the peaks fall at 1.5 s and 3.5 s. The
// second peak proves that the wait is repeated.
TEST_F(EffectHelpersTest, DelayedPulseWaitsBeforeEachPulse) {
    stage::Sprite* item = createSprite(layer, "Setting_Skip.png", 100.0f, 100.0f);
    ScaleInOutEffect(item, 1.0f);
    advance(1.0f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.1f);
    advance(0.5f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
    advance(1.5f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.1f);
}

TEST_F(EffectHelpersTest, SinglePulseDipsAndComesBackIn04Seconds) {
    stage::Sprite* item = createSprite(layer, "Setting_Skip.png", 100.0f, 100.0f);
    ScaleInOutEffectOnce(item);
    advance(0.2f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.9f);
    advance(0.2f);
    EXPECT_FLOAT_EQ(item->getScaleX(), 1.0f);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);
}

TEST_F(EffectHelpersTest, ToolIsParkedInTheFrameItsRestingPictureShows) {
    stage::Sprite* tool = createSprite(layer, "Setting_Skip.png", 500.0f, 500.0f);
    stage::Sprite* resting = createSprite(layer, "Setting_Skip.png", 100.0f, 100.0f);
    resting->setVisible(false);
    ToolBackToPositionEffect(tool, resting, {100, 100}, 0.5f);
    int frames = 0;
    // The limit of 200 frames turns a resting picture that never appears into a failed check
    // instead of an endless loop.
    while (!resting->isVisible() && frames < 200) {
        step();
        ++frames;
    }
    // 90 frames are the 0.5 s delay plus one second.
    EXPECT_EQ(frames, 90);
    // No frame is stepped in between, so the tool must already be far off the screen in the frame
    // that shows its resting picture.
    EXPECT_EQ(tool->getPosition(), stage::Vec2(200000, 200000));
}

TEST_F(EffectHelpersTest, MoveEffectArrivesAfterItsDelayAndOneSecond) {
    stage::Sprite* item = createSprite(layer, "Setting_Skip.png", 0.0f, 0.0f);
    MoveToPositionEffect(item, {300, 400}, 0.5f);
    // The tag is looked up before any frame runs, so it must cover the waiting time as well as the
    // move.
    EXPECT_NE(item->getActionByTag(kMoveEffectTag), nullptr);
    advance(0.5f);
    EXPECT_EQ(item->getPosition(), stage::Vec2(0, 0));
    advance(1.0f);
    EXPECT_EQ(item->getPosition(), stage::Vec2(300, 400));
}

}  // namespace
}  // namespace game::test
