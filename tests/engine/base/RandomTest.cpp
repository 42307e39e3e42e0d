/*
 * Checks that a seed fixes the sequence of Random and that its helpers stay within their limits,
 * including empty and reversed ranges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"

using namespace stage;

TEST(Random, SameSeedSameSequenceAndRangesHold) {
    Random a(42), b(42), c(43);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 16; ++i) { sa.push_back(a.next()); sb.push_back(b.next()); sc.push_back(c.next()); }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    Random r(7);
    for (int i = 0; i < 10000; ++i) {
        // nextFloat excludes 1, whereas nextFloatClosed and nextSigned may reach their ends.
        float open = r.nextFloat();
        EXPECT_GE(open, 0.0f);
        EXPECT_LT(open, 1.0f);
        float closed = r.nextFloatClosed();
        EXPECT_GE(closed, 0.0f);
        EXPECT_LE(closed, 1.0f);
        float s = r.nextSigned();
        EXPECT_GE(s, -1.0f);
        EXPECT_LE(s, 1.0f);
        int v = r.between(3, 5);
        EXPECT_GE(v, 3);
        EXPECT_LE(v, 5);
        EXPECT_LT(r.below(7), 7u);
    }
    // An empty range gives 0, and a reversed one gives its first argument, so between(9, 2) is 9.
    EXPECT_EQ(r.below(0), 0u);
    EXPECT_EQ(r.between(5, 5), 5);
    EXPECT_EQ(r.between(9, 2), 9);
}
