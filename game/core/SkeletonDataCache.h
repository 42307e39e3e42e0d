// Skeleton data loaded once per atlas and shared by every later skeleton of that character for the
// life of the process. The table is process memory; its bookkeeping sits in the settings store,
// which start-up clears so that no flag of an earlier run points into an empty table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace stage {
class SkeletonData;
class SkeletonNode;
}

namespace game {

class SkeletonDataCache {
public:
    // Loads the pair; empty data or nullptr when the files could not be read.
    using Loader =
        std::function<stage::RefPtr<stage::SkeletonData>(const std::string& json, const std::string& atlas, float scale)>;

    static constexpr std::size_t kInitialSlots = 200;

    static SkeletonDataCache& instance();

    // Keyed by the atlas name: a hit gives the data of the first load, whatever JSON file and scale
    // are asked for now. A miss loads the pair and keeps it when it loaded; a failed load is handed
    // back as it came and tried again next time.
    stage::RefPtr<stage::SkeletonData> dataFor(const std::string& json, const std::string& atlas, float scale);
    // A skeleton node on the pair's data: every skeleton the game makes from files comes from here.
    // Files that cannot be read give an empty skeleton.
    stage::SkeletonNode* createSkeleton(const std::string& json, const std::string& atlas, float scale = 1.0f);

    // Replaces the file loader (tests); nullptr puts the file loader back.
    void setLoader(Loader loader);
    // Forgets the table, as a new process would (tests).
    void clear();
    std::size_t slotCount() const { return slots_.size(); }

private:
    struct Entry {
        stage::RefPtr<stage::SkeletonData> data;
        std::string json;
    };

    SkeletonDataCache();
    stage::RefPtr<stage::SkeletonData> cached(const std::string& json, const std::string& atlas);
    void keep(const std::string& json, const std::string& atlas, const stage::RefPtr<stage::SkeletonData>& data);

    std::vector<Entry> slots_;
    Loader loader_;
};

}  // namespace game
