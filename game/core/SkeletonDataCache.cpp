/*
 * Shares loaded skeleton data between skeletons, with the data in a table here and the
 * atlas-to-slot record in the settings store. dataFor asks cached first; on a miss it runs the
 * loader, and keep puts a good result into the next free slot and records it. The two halves can
 * disagree, so a recorded slot is used only if the table really holds data there.
 */
#include "game/core/SkeletonDataCache.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/SkeletonCacheRecord.h"

namespace game {

namespace {

constexpr const char* kTag = "skeleton-cache";
// Far beyond any content; a larger stored slot means the store was tampered with.
constexpr int kMaxSlot = 1 << 16;

stage::RefPtr<stage::SkeletonData> loadFromFiles(const std::string& json, const std::string& atlas, float scale) {
    return stage::SkeletonData::createFromFiles(json, atlas, scale);
}

bool loaded(const stage::RefPtr<stage::SkeletonData>& data) { return data && !data->isEmpty(); }

}  // namespace

SkeletonDataCache::SkeletonDataCache() : slots_(kInitialSlots), loader_(loadFromFiles) {}

SkeletonDataCache& SkeletonDataCache::instance() {
    static SkeletonDataCache cache;
    return cache;
}

stage::RefPtr<stage::SkeletonData> SkeletonDataCache::dataFor(const std::string& json, const std::string& atlas,
                                                               float scale) {
    if (auto data = cached(json, atlas)) return data;
    stage::RefPtr<stage::SkeletonData> data = loader_(json, atlas, scale);
    // Failed data is not kept, since a recorded failure would block later attempts to load the
    // atlas.
    if (loaded(data)) keep(json, atlas, data);
    return data;
}

stage::RefPtr<stage::SkeletonData> SkeletonDataCache::cached(const std::string& json, const std::string& atlas) {
    if (!skeleton_cache::isRecorded(atlas)) return {};
    int slot = skeleton_cache::recordedSlot(atlas);
    // A flag that points nowhere (a store from elsewhere) is a miss, loaded again.
    if (slot < 1 || static_cast<std::size_t>(slot) >= slots_.size() || !slots_[slot].data) return {};
    stage::Log::debug(kTag, "%s Created From Cache Animations ", atlas.c_str());
    const Entry& entry = slots_[slot];
    if (entry.json != json)
        stage::Log::warning(kTag, "%s asked with %s gives the data of %s", atlas.c_str(), json.c_str(),
                            entry.json.c_str());
    return entry.data;
}

void SkeletonDataCache::keep(const std::string& json, const std::string& atlas,
                             const stage::RefPtr<stage::SkeletonData>& data) {
    int slot = skeleton_cache::nextSlot();
    if (slot < 1 || slot > kMaxSlot) {
        stage::Log::warning(kTag, "next slot %d is out of range; %s is not cached", slot, atlas.c_str());
        return;
    }
    // Doubling keeps resizes rare, and slot + 1 covers a jump: slot 200 in a table of 200 grows it
    // to 400, slot 1000 to 1001.
    if (static_cast<std::size_t>(slot) >= slots_.size())
        slots_.resize(std::max(slots_.size() * 2, static_cast<std::size_t>(slot) + 1));
    // The table is filled before the record is written, so the flag is not set for a slot that is
    // still empty.
    slots_[slot] = Entry{data, json};

    skeleton_cache::record(atlas, slot);
    stage::Log::debug(kTag, "%d Created From File index", slot);
}

stage::SkeletonNode* SkeletonDataCache::createSkeleton(const std::string& json, const std::string& atlas,
                                                      float scale) {
    // The temporary RefPtr keeps the data alive until createWithData has returned.
    return stage::SkeletonNode::createWithData(dataFor(json, atlas, scale).get());
}

// An empty std::function would throw when called on the next miss, so the file loader takes its
// place.
void SkeletonDataCache::setLoader(Loader loader) { loader_ = loader ? std::move(loader) : Loader(loadFromFiles); }

// The records in the settings store stay; their slots are now empty, so cached treats them as
// misses and the atlases load again into new slots.
void SkeletonDataCache::clear() { slots_.assign(kInitialSlots, Entry{}); }

}  // namespace game
