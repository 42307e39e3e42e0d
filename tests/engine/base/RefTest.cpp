/*
 * Follows object lifetimes through Ref, the autorelease pool and RefPtr by counting live
 * instances. Each test must end with the count at 0, since the next one starts from it.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"

using namespace stage;

namespace {
struct Counted : Ref {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    bool init(bool ok) { return ok; }
};
int Counted::alive = 0;
}  // namespace

TEST(Ref, AutoreleasedObjectsLiveUntilThePoolDrainsUnlessRetained) {
    // Empties the pool first, so leftovers from earlier tests cannot disturb the counts.
    AutoreleasePool::current().drain();
    Counted* kept = createAutoreleased<Counted>(true);
    Counted* dropped = createAutoreleased<Counted>(true);
    ASSERT_TRUE(kept && dropped);
    // Adds a second reference beside the pool's own; the drain takes one away and leaves exactly
    // 1.
    kept->retain();
    EXPECT_EQ(Counted::alive, 2);
    AutoreleasePool::current().drain();
    EXPECT_EQ(Counted::alive, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ref, FailedInitDeletesAndReturnsNull) {
    EXPECT_EQ(createAutoreleased<Counted>(false), nullptr);
    EXPECT_EQ(Counted::alive, 0);
}

TEST(Ref, RefPtrRetainsAndReleases) {
    Counted* object = createAutoreleased<Counted>(true);
    {
        // The holder's reference carries the object through the drain. The copy then makes it 2,
        // and leaving the block drops both.
        RefPtr<Counted> holder(object);
        AutoreleasePool::current().drain();
        EXPECT_EQ(Counted::alive, 1);
        RefPtr<Counted> copy = holder;
        EXPECT_EQ(object->referenceCount(), 2u);
    }
    EXPECT_EQ(Counted::alive, 0);
}
