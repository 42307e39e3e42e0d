#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/SkeletonCacheRecord.h"
#include "game/core/SkeletonDataCache.h"
#include "harness/GameFixture.h"
#include "harness/LogCapture.h"

namespace game {
namespace {

using stage::RefPtr;
using stage::SkeletonData;

// Loads one-bone data for any pair, or empty data for the names it is told are broken, and counts.
class SkeletonDataCacheTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        skeleton_cache::resetForNewRun();
        cache.setLoader([this](const std::string& json, const std::string& atlas, float) -> RefPtr<SkeletonData> {
            // Noted before the outcome is decided, so failed loads are counted too.
            loads.push_back(json + "|" + atlas);
            if (atlas == "Broken.atlas") return RefPtr<SkeletonData>(SkeletonData::createFromJson("{}", nullptr));
            if (atlas == "Null.atlas") return {};
            return RefPtr<SkeletonData>(SkeletonData::createFromJson(R"({"bones":[{"name":"root"}]})", nullptr));
        });
    }

    SkeletonDataCache& cache = SkeletonDataCache::instance();
    std::vector<std::string> loads;
};

// The settings hold two running counters beside the entries. The first atlas is named under key
// 1000 and gets slot 1, which moves SpineResetData to 1001 and SpineIndex to 2; the second is
// named under 1001 and gets slot 2.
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

    // The scale differs from the first call, yet the same object comes back: scale is no part of
    // the lookup, and the first load decides it.
    RefPtr<SkeletonData> again = cache.dataFor("Propose_View.json", "Propose_View.atlas", 0.5f);
    EXPECT_EQ(again.get(), first.get());
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(log.lines().back(), "Propose_View.atlas Created From Cache Animations ");

    cache.dataFor("Girl.json", "Girl.atlas", 1.0f);
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Girl.atlas"), 2);
    EXPECT_EQ(settings().getString("1001"), "Girl.atlas");
}

TEST_F(SkeletonDataCacheTest, AnotherJsonWithACachedAtlasGetsTheFirstDataAndAWarning) {
    stage::test::LogCapture log("skeleton-cache");
    RefPtr<SkeletonData> first = cache.dataFor("Boy.json", "People.atlas", 1.0f);
    RefPtr<SkeletonData> second = cache.dataFor("Girl.json", "People.atlas", 1.0f);
    EXPECT_EQ(second.get(), first.get());
    EXPECT_EQ(loads.size(), 1u);
    // The warning names the json the shared data came from, not the one just asked for.
    EXPECT_NE(log.lines().back().find("Boy.json"), std::string::npos);
}

// Covers both ways a load can fail, empty data and null. Neither may set the flag, or later
// requests would be served the failure from the table.
TEST_F(SkeletonDataCacheTest, AFailedLoadIsNotKeptAndIsTriedAgain) {
    for (const char* atlas : {"Broken.atlas", "Null.atlas"}) {
        loads.clear();
        RefPtr<SkeletonData> data = cache.dataFor("x.json", atlas, 1.0f);
        EXPECT_TRUE(!data || data->isEmpty());
        cache.dataFor("x.json", atlas, 1.0f);
        EXPECT_EQ(loads.size(), 2u) << atlas;
        EXPECT_FALSE(settings().has(std::string("SpineDataFlag_") + atlas));
    }
    // Four failed attempts have used up no slot and no name key.
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    EXPECT_FALSE(settings().has("1000"));
}

TEST_F(SkeletonDataCacheTest, TheTableGrowsPastItsFirstTwoHundredSlots) {
    const int atlases = 260;
    std::vector<RefPtr<SkeletonData>> data;
    for (int i = 0; i < atlases; ++i)
        data.push_back(cache.dataFor("c.json", "c" + std::to_string(i) + ".atlas", 1.0f));
    // Slots count from 1, so c259, the last atlas, sits in slot 260 and the table must be larger
    // than the number of atlases.
    EXPECT_GT(cache.slotCount(), static_cast<std::size_t>(atlases));
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_c259.atlas"), 260);
    // The picks are the first and last atlas and those around the two hundredth slot, where
    // growing the table could lose or shift an entry.
    for (int i : {0, 198, 199, 200, 259})
        EXPECT_EQ(cache.dataFor("c.json", "c" + std::to_string(i) + ".atlas", 1.0f).get(), data[i].get()) << i;
    EXPECT_EQ(loads.size(), static_cast<std::size_t>(atlases));
}

TEST_F(SkeletonDataCacheTest, AfterARestartTheSameAtlasIsAMissAgain) {
    cache.dataFor("Propose_View.json", "Propose_View.atlas", 1.0f);
    // Clearing empties only the table, so the reset must follow to drop the old flags, and the
    // numbering starts again at 1.
    cache.clear();  // a new process: the table is empty, the store still holds the last run's keys
    skeleton_cache::resetForNewRun();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_Propose_View.atlas"));

    cache.dataFor("Propose_View.json", "Propose_View.atlas", 1.0f);
    EXPECT_EQ(loads.size(), 2u);
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Propose_View.atlas"), 1);
}

// The flag claims slot 7, but the table holds nothing there. The cache must treat this as a miss,
// load once and overwrite the stale number with 1, after which the next request is a hit.
TEST_F(SkeletonDataCacheTest, AStaleFlagPointingIntoAnEmptyTableLoadsAgain) {
    settings().setBool("SpineDataFlag_Stale.atlas", true);
    settings().setInt("SpineDataIndexNumber_Stale.atlas", 7);
    RefPtr<SkeletonData> data = cache.dataFor("Stale.json", "Stale.atlas", 1.0f);
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->isEmpty());
    EXPECT_EQ(loads.size(), 1u);
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_Stale.atlas"), 1);
    EXPECT_EQ(cache.dataFor("Stale.json", "Stale.atlas", 1.0f).get(), data.get());
}

// Sets no loader of its own, so the data comes from the named skeleton files.
class SkeletonFromFilesTest : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        skeleton_cache::resetForNewRun();
    }
};

TEST_F(SkeletonFromFilesTest, LaterSkeletonsOfAnAtlasShareDataThatOutlivesTheFirst) {
    stage::test::LogCapture log("skeleton-cache");
    // A plain pointer holds no reference, so it does not keep the data alive and serves only to
    // compare addresses.
    SkeletonData* shared = nullptr;
    {
        stage::RefPtr<stage::SkeletonNode> first =
            SkeletonDataCache::instance().createSkeleton("skeleton/hero-3.8.json", "skeleton/hero.atlas");
        ASSERT_TRUE(first);
        ASSERT_FALSE(first->isEmpty());
        shared = first->getSkeletonData();
    }
    // The block's end drops the test's own reference and the drain drops the pool's. If the first
    // skeleton lived on, it could be what keeps the data alive, and the test would show nothing
    // about the cache.
    stage::AutoreleasePool::current().drain();  // the first skeleton is gone

    stage::RefPtr<stage::SkeletonNode> second =
        SkeletonDataCache::instance().createSkeleton("skeleton/hero-3.8.json", "skeleton/hero.atlas");
    EXPECT_EQ(second->getSkeletonData(), shared);
    EXPECT_FALSE(second->isEmpty());
    ASSERT_FALSE(second->getAnimations().empty());
    const std::string& animation = second->getAnimations().front().getName();
    // Playing an animation and updating uses the shared data for real, which a matching address
    // alone would not test.
    EXPECT_NE(second->setAnimation(0, animation, true), nullptr);
    second->update(0.1f);
    // A single load rules out that the data was freed and loaded again at the same address.
    EXPECT_EQ(log.count("Created From File index"), 1u);
}

// A caller gets a usable node even when the files are missing. As the atlas is not recorded, a
// later request can try the files again.
TEST_F(SkeletonFromFilesTest, MissingFilesGiveAnEmptySkeletonAndNoEntry) {
    stage::test::LogCapture log;
    stage::SkeletonNode* node = SkeletonDataCache::instance().createSkeleton("Nobody.json", "Nobody.atlas");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isEmpty());
    EXPECT_FALSE(skeleton_cache::isRecorded("Nobody.atlas"));
    EXPECT_TRUE(log.has("Nobody.json"));
}

}  // namespace
}  // namespace game
