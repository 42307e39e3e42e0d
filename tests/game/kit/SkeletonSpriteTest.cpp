// The bone-following sprite on the fixture skeleton's "prop" bone: at (30, 40) under a body at y 10,
// turned 30°, scaled (2, 0.5); "Walk" moves it by (20, -10) over 1 s.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/SkeletonDataCache.h"
#include "game/kit/SkeletonHelpers.h"
#include "game/kit/SkeletonSprite.h"
#include "harness/LogCapture.h"

namespace game::test {
namespace {

// Puts a sprite on the fixture skeleton, lets frames pass and compares its transform with the
// bone's. The sprite starts at position (1, 2), rotation 3 and scale 4, values the bone never
// produces, so a part that was not updated is easy to recognise. Attaching a bone changes nothing
// until the next step, so each placement check comes after one.
class SkeletonSpriteTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        SkeletonDataCache::instance().clear();
        dress = createSkeletonAnimation(layer, "kit/dress.json", "kit/dress.atlas", 1.0f, {300, 100}, 0);
        sprite = SkeletonSprite::create("Setting_Skip.png", dress);
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition(1, 2);
        sprite->setRotation(3);
        sprite->setScale(4);
    }
    void TearDown() override {
        SkeletonDataCache::instance().clear();
        KitTest::TearDown();
    }

    void expectPlaced(stage::Vec2 position, float rotation, float scaleX, float scaleY) {
        EXPECT_NEAR(sprite->getPositionX(), position.x, 1e-3f);
        EXPECT_NEAR(sprite->getPositionY(), position.y, 1e-3f);
        EXPECT_NEAR(sprite->getRotation(), rotation, 1e-3f);
        EXPECT_NEAR(sprite->getScaleX(), scaleX, 1e-4f);
        EXPECT_NEAR(sprite->getScaleY(), scaleY, 1e-4f);
    }

    stage::SkeletonNode* dress = nullptr;
    SkeletonSprite* sprite = nullptr;
};

TEST_F(SkeletonSpriteTest, HangsOnTheSkeletonAndKeepsItsOwnPlaceWithoutABone) {
    // The test never adds the sprite to anything; create hangs it on the skeleton, and without a
    // skeleton it returns null.
    EXPECT_EQ(sprite->getParent(), dress);
    EXPECT_EQ(sprite->getSkeletonNode(), dress);
    advance(0.5f);
    expectPlaced({1, 2}, 3, 4, 4);
    EXPECT_EQ(SkeletonSprite::create("Setting_Skip.png", nullptr), nullptr);
}

TEST_F(SkeletonSpriteTest, FollowsTheBoneWithItsOffsetsAxisByAxis) {
    sprite->AttachBone("prop", 5, -5, 0.25f, 0.5f, 10);
    step();
    // Offsets are added, never multiplied: x 30 + 5, y 10 + 40 - 5, scale 2 + 0.25 and 0.5 + 0.5.
    // The bone's 30 degrees enter negated, because bones turn counter-clockwise and nodes
    // clockwise.
    expectPlaced({35, 45}, 10 - 30, 2.25f, 1.0f);

    dress->setAnimation(0, "Walk", false);
    advance(1.5f);  // the walk has ended and holds its last pose
    // The walk adds (20, -10) to the earlier (35, 45).
    expectPlaced({55, 35}, -20, 2.25f, 1.0f);
}

TEST_F(SkeletonSpriteTest, EachSwitchHoldsItsPartStill) {
    sprite->AttachBone("prop");
    const struct {
        bool scale, rotation, position;
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        // The previous case moved the sprite, so a held part needs its starting value back.
        sprite->setPosition(1, 2);
        sprite->setRotation(3);
        sprite->setScale(4);
        sprite->CanUpdateScaling(c.scale);
        sprite->CanUpdateRotation(c.rotation);
        sprite->CanUpdatePosition(c.position);
        step();
        EXPECT_EQ(sprite->getScaleX(), c.scale ? 2.0f : 4.0f);
        EXPECT_EQ(sprite->getScaleY(), c.scale ? 0.5f : 4.0f);
        EXPECT_EQ(sprite->getRotation(), c.rotation ? -30.0f : 3.0f);
        EXPECT_EQ(sprite->getPosition(), c.position ? stage::Vec2(30, 50) : stage::Vec2(1, 2));
    }
}

TEST_F(SkeletonSpriteTest, KeepsTheBoneNameItWasGivenAndIgnoresAnUnknownBone) {
    {
        // The string dies with this block, so the sprite has to keep a copy of the name.
        std::string name = "prop";
        sprite->AttachBone(name);
    }
    EXPECT_EQ(sprite->GetBoneName(), "prop");
    stage::test::LogCapture log;
    sprite->AttachBone("tail");
    EXPECT_TRUE(log.has("tail"));
    step();
    // The unknown name also ends the following of "prop", so the sprite stays where it was put.
    expectPlaced({1, 2}, 3, 4, 4);
}

}  // namespace
}  // namespace game::test
