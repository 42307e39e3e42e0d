/*
 * Pins down the edge rules of Rect and the conventions of AffineTransform with values worked out
 * by hand: which edges count as inside, which factor of a product acts first and which way a
 * rotation turns.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"

using namespace stage;

TEST(Rect, ContainsPointIsInclusiveAndEmptyBoxesContainNothing) {
    struct Case { Rect rect; Vec2 point; bool inside; };
    const Case cases[] = {
        {{0, 0, 10, 10}, {0, 0}, true},
        {{0, 0, 10, 10}, {10, 10}, true},
        {{0, 0, 10, 10}, {10.001f, 5}, false},
        {{0, 0, 10, 10}, {5, -0.001f}, false},
        {{5, 5, 0, 10}, {5, 6}, false},   // zero width: a node at scale 0
        {{5, 5, 10, 0}, {6, 5}, false},
        {{0, 0, -4, -4}, {-2, -2}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST(Rect, IntersectionsIncludeTouchingEdges) {
    Rect r{0, 0, 10, 10};
    // The boxes share only the corner (10, 10), which is enough to intersect.
    EXPECT_TRUE(r.intersectsRect({10, 10, 5, 5}));
    EXPECT_FALSE(r.intersectsRect({10.5f, 0, 5, 5}));
    EXPECT_FALSE(r.intersectsRect({2, 2, 0, 5}));
    // The centre is 5 to the right of the edge at x = 10, so a radius of 5 just touches it.
    EXPECT_TRUE(r.intersectsCircle({15, 5}, 5));
    EXPECT_FALSE(r.intersectsCircle({15, 15}, 7));   // corner distance is ~7.07
    EXPECT_TRUE(r.intersectsCircle({15, 15}, 7.1f));
    EXPECT_TRUE(r.intersectsCircle({5, 5}, 0));
}

TEST(AffineTransform, ComposesInvertsAndBoundsRects) {
    // The right-hand factor acts first: (3, 4) is scaled to (6, -4), then moved to (16, 16).
    AffineTransform t = AffineTransform::translation(10, 20) * AffineTransform::scale(2, -1);
    Vec2 p = t.apply(Vec2{3, 4});
    EXPECT_FLOAT_EQ(p.x, 16);
    EXPECT_FLOAT_EQ(p.y, 16);
    Vec2 back = t.inverse().apply(p);
    EXPECT_NEAR(back.x, 3, 1e-5);
    EXPECT_NEAR(back.y, 4, 1e-5);

    // The corners (4, 0) and (0, 2) turn to (0, -4) and (2, 0), so the enclosing box starts at (0,
    // -4) and measures 2 × 4.
    Rect box = AffineTransform::rotationClockwise(90).apply(Rect{0, 0, 4, 2});
    EXPECT_NEAR(box.origin.x, 0, 1e-5);
    EXPECT_NEAR(box.origin.y, -4, 1e-5);
    EXPECT_NEAR(box.size.width, 2, 1e-5);
    EXPECT_NEAR(box.size.height, 4, 1e-5);

    // Clockwise: the x axis turns towards -y.
    Vec2 x = AffineTransform::rotationClockwise(90).apply(Vec2{1, 0});
    EXPECT_NEAR(x.x, 0, 1e-6);
    EXPECT_NEAR(x.y, -1, 1e-6);

    // A scale of 0 has no inverse; the result must send points to zero instead of dividing by it.
    AffineTransform singular = AffineTransform::scale(0, 1).inverse();
    EXPECT_EQ(singular.apply(Vec2{5, 5}), Vec2::ZERO);
}
