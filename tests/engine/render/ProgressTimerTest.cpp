/*
 * Checks which part of a sprite a progress bar shows, first as a plain fraction and then as the
 * vertices that reach the renderer. The second test runs the whole path: an action moves the
 * percentage, a step draws the scene, and a recording renderer keeps the draw for inspection.
 */
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "engine/action/ProgressTo.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"

namespace stage::test {
namespace {

using ProgressTimerTest = Harness;

TEST_F(ProgressTimerTest, TheBarGrowsFromItsMidpointAlongTheAxesItsRatePicks) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        Rect visible;
    };
    // On an axis with rate 1 the shown length is the percentage and the start is midpoint × (1 -
    // length): midpoint 1 at 25 % starts at 0.75. An axis with rate 0 stays full.
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 50, {0, 0, 0.5f, 1}},
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
        {{0.5f, 0}, {0, 1}, 30, {0, 0, 1, 0.3f}},
        {{0, 0}, {1, 1}, 50, {0, 0, 0.5f, 0.5f}},
        {{0, 0}, {0, 0}, 10, {0, 0, 1, 1}},  // neither axis follows
        {{0, 0.5f}, {1, 0}, 150, {0, 0, 1, 1}},  // clamped to 100
        {{0, 0.5f}, {1, 0}, 0, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        ProgressTimer* bar = ProgressTimer::create(pictureSprite(100, 40, 255));
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        // In fractions of the sprite, so its 100 × 40 size does not appear in the expected values.
        Rect r = bar->visibleFraction();
        EXPECT_NEAR(r.getMinX(), c.visible.getMinX(), 1e-5f) << c.percentage;
        EXPECT_NEAR(r.getMinY(), c.visible.getMinY(), 1e-5f) << c.percentage;
        EXPECT_NEAR(r.size.width, c.visible.size.width, 1e-5f) << c.percentage;
        EXPECT_NEAR(r.size.height, c.visible.size.height, 1e-5f) << c.percentage;
    }
}

TEST_F(ProgressTimerTest, DrawsTheVisiblePartWithTheMatchingTexelsAndTheSpritesColour) {
    auto recording = std::make_unique<RecordingRenderer>();
    // The raw pointer is taken before ownership moves to the director.
    RecordingRenderer* renderer = recording.get();
    Director::getInstance()->setRenderer(std::move(recording));
    Scene* scene = boot(Scene::create());
    Sprite* sprite = pictureSprite(100, 40, 255);
    sprite->setTextureRect(Rect(0, 0, 100, 40));
    sprite->setFlippedX(true);
    ProgressTimer* bar = ProgressTimer::create(sprite);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(200, 100);
    bar->setOpacity(128);
    scene->addChild(bar);
    bar->runAction(ProgressTo::create(1.0f, 60));
    advance(1.0f);
    // Draws a frame after the action has reached its end value.
    step();
    EXPECT_FLOAT_EQ(bar->getPercentage(), 60.0f);
    EXPECT_EQ(bar->getContentSize(), Size(100, 40));

    ASSERT_EQ(renderer->lastFrame().size(), 1u);
    const auto& draw = renderer->lastFrame().front();
    // Starting bounds lie far outside the real values, so the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f, minU = 1e9f, maxU = -1e9f;
    for (const Vertex& v : draw.vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minU = std::min(minU, v.texCoord.u), maxU = std::max(maxU, v.texCoord.u);
        EXPECT_EQ(v.color.a, 128);
    }
    EXPECT_FLOAT_EQ(minX, 150.0f);  // the box runs from 150; 60 % of 100 is shown
    EXPECT_FLOAT_EQ(maxX, 210.0f);
    // Mirrored: the left of the bar shows the right of the picture.
    EXPECT_FLOAT_EQ(maxU, 1.0f);
    // Showing 60 % from the mirrored side covers u from 1 down to 1 - 0.6 = 0.4.
    EXPECT_NEAR(minU, 0.4f, 1e-5f);
    EXPECT_EQ(draw.vertices.front().texCoord.u, 1.0f);
}

}  // namespace
}  // namespace stage::test
