/*
 * Checks that the cache serves an atlas from its table, loads it on a miss, and records the result
 * in the settings store. A counting loader takes the place of the files, so the length of `loads`
 * tells a hit from a miss. A successful load takes the next slot, counted from 1, logs the atlas
 * name under the next key from 1000 and sets the atlas's flag. The table lives in memory and the
 * keys in the store, so the last tests let the two disagree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/LogCapture.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/shell/ShellFixture.h"
#include "game/shell/SkeletonCacheRecord.h"
#include "game/shell/SkeletonDataCache.h"

namespace game {
namespace {

using stage::RefPtr;
using stage::SkeletonData;

// Loads one-bone data for any pair, or empty data for the names it is told are broken, and counts.
class SkeletonDataCacheTest : public test::ShellFixture {
protected:
    // The order matters: the base set-up empties the cache and removes its loader, so the counting
    // loader goes in last. The base tear-down removes it again before this object, which the
    // lambda captures, is gone.
    void SetUp() override {
        ShellFixture::SetUp();
        skeleton_cache::resetForNewRun();
        cache.setLoader([this](const std::string& json, const std::string& atlas, float) -> RefPtr<SkeletonData> {
            loads.push_back(json + "|" + atlas);
            // The two ways a load can fail: an object without content, and no object.
            if (atlas == "Broken.atlas") return RefPtr<SkeletonData>(SkeletonData::createFromJson("{}", nullptr));
            if (atlas == "Null.atlas") return {};
            return RefPtr<SkeletonData>(SkeletonData::createFromJson(R"({"bones":[{"name":"root"}]})", nullptr));
        });
    }

    SkeletonDataCache& cache = SkeletonDataCache::instance();
    // One "json|atlas" entry for each call of the loader; the scale is left out.
    std::vector<std::string> loads;
};

TEST_F(SkeletonDataCacheTest, TheFirstAtlasLoadsIntoSlotOneAndIsThenServedFromTheTable) {
    stage::test::LogCapture log("skeleton-cache");
    RefPtr<SkeletonData> first = cache.dataFor("Propose_View.json", "Propose_View.atlas", 1.0f);
    ASSERT_TRUE(first);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"1 Created From File index"});
    EXPECT_EQ(settings().getString("1000"), "Propose_View.atlas");
    EXPECT_EQ(settings().getInt("SpineResetData"), 1001);
    EXPECT_EQ(settings().getInt("SpineIndex"), 2);
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Propose_View.atlas"), 1);
    EXPECT_TRUE(settings().getBool("SpineDataFlag_Propose_View.atlas"));

    // Another scale still gets the same data: the first load's scale stands for later callers.
    RefPtr<SkeletonData> again = cache.dataFor("Propose_View.json", "Propose_View.atlas", 0.5f);
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(log.lines().back(), "Propose_View.atlas Created From Cache Animations ");

    // The second atlas moves both counters on by one: slot 2, name under 1001.
    cache.dataFor("Girl.json", "Girl.atlas", 1.0f);
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Girl.atlas"), 2);
    EXPECT_EQ(settings().getString("1001"), "Girl.atlas");
}

TEST_F(SkeletonDataCacheTest, CachedDataOutlivesEveryoneElseWhoHeldIt) {
    // A plain pointer, so that the test itself keeps no reference once the block ends.
    SkeletonData* raw = nullptr;
    {
        RefPtr<SkeletonData> data = cache.dataFor("a.json", "a.atlas", 1.0f);
        raw = data.get();
    }
    // Drops references still waiting in the pool; they could keep the data alive and hide that the
    // cache holds none.
    stage::AutoreleasePool::current().drain();
    RefPtr<SkeletonData> again = cache.dataFor("a.json", "a.atlas", 1.0f);
    EXPECT_EQ(again.get(), raw);
    // An equal address alone could be a new object in reused memory, so the content is read too.
    EXPECT_EQ(again->getBones().size(), 1u);
}

TEST_F(SkeletonDataCacheTest, AnotherJsonWithACachedAtlasGetsTheFirstDataAndAWarning) {
    stage::test::LogCapture log("skeleton-cache");
    RefPtr<SkeletonData> first = cache.dataFor("Boy.json", "People.atlas", 1.0f);
    RefPtr<SkeletonData> second = cache.dataFor("Girl.json", "People.atlas", 1.0f);
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(loads.size(), 1u);
    // The warning names the JSON that the shared data really came from.
    EXPECT_NE(log.lines().back().find("Boy.json"), std::string::npos);
}

TEST_F(SkeletonDataCacheTest, AFailedLoadIsNotKeptAndIsTriedAgain) {
    for (const char* atlas : {"Broken.atlas", "Null.atlas"}) {
        // Emptied for each atlas, so 2 means that both requests of this round reached the loader.
        loads.clear();
        RefPtr<SkeletonData> data = cache.dataFor("x.json", atlas, 1.0f);
        EXPECT_TRUE(!data || data->isEmpty());
        cache.dataFor("x.json", atlas, 1.0f);
        EXPECT_EQ(loads.size(), 2u) << atlas;
        EXPECT_FALSE(settings().has(std::string("SpineDataFlag_") + atlas));
    }
    // Four failed loads used up no slot and no log key.
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    EXPECT_FALSE(settings().has("1000"));
}

TEST_F(SkeletonDataCacheTest, TheTableGrowsPastItsFirstTwoHundredSlots) {
    const int atlases = 260;
    // Keeping every result alive means no address can be reused, so the pointer comparisons below
    // are sound.
    std::vector<RefPtr<SkeletonData>> data;
    for (int i = 0; i < atlases; ++i)
        data.push_back(cache.dataFor("c.json", "c" + std::to_string(i) + ".atlas", 1.0f));
    // Atlas number i takes slot i + 1, so c259 sits in slot 260, and a table indexed by slot needs
    // more than 260 entries.
    EXPECT_GT(cache.slotCount(), static_cast<std::size_t>(atlases));
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_c259.atlas"), 260);
    // The first, the last, and slots 199, 200 and 201 around the first size, where growing could
    // lose or shift an entry.
    for (int i : {0, 198, 199, 200, 259})
        EXPECT_EQ(cache.dataFor("c.json", "c" + std::to_string(i) + ".atlas", 1.0f).get(), data[i].get()) << i;
    EXPECT_EQ(loads.size(), static_cast<std::size_t>(atlases));
}

TEST_F(SkeletonDataCacheTest, AfterARestartTheSameAtlasIsAMissAgain) {
    cache.dataFor("Propose_View.json", "Propose_View.atlas", 1.0f);
    cache.clear();  // a new process: the table is empty, the store still holds the last run's keys
    // Finds the atlas through the name logged under 1000 and turns its flag off; emptying the
    // table alone leaves the store as it was.
    skeleton_cache::resetForNewRun();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Propose_View.atlas"));

    cache.dataFor("Propose_View.json", "Propose_View.atlas", 1.0f);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Propose_View.atlas"), 1);
}

TEST_F(SkeletonDataCacheTest, AStaleFlagPointingIntoAnEmptyTableLoadsAgain) {
    // The store claims slot 7 while the table is empty, so the flag alone must not count as a hit.
    settings().setBool("SpineDataFlag_Stale.atlas", true);
    settings().setInt("SpineDataIndexNumber_Stale.atlas", 7);
    RefPtr<SkeletonData> data = cache.dataFor("Stale.json", "Stale.atlas", 1.0f);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->isEmpty());
    EXPECT_EQ(loads.size(), 1u);
    // The stale 7 is overwritten with the next free slot, and the request after it is a hit.
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Stale.atlas"), 1);
    EXPECT_EQ(cache.dataFor("Stale.json", "Stale.atlas", 1.0f).get(), data.get());
}

}  // namespace
}  // namespace game
