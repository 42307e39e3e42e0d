// Skeleton data from files, kept apart from the JSON reader so that code reading JSON text needs no
// files or textures.
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonData.h"

namespace stage {

SkeletonData* SkeletonData::createFromFiles(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    std::optional<std::string> json = Files::instance().readText(jsonFile);
    if (!json) {
        Log::missing("skeleton", jsonFile);
        return createEmpty(jsonFile);
    }
    RefPtr<Atlas> atlas = Atlas::createFromFile(atlasFile);
    if (!atlas) return createEmpty(jsonFile);
    std::string failure;
    SkeletonData* data = createFromJson(*json, atlas.get(), scale, jsonFile, &failure);
    if (!failure.empty()) Log::missing("skeleton", jsonFile, failure);
    return data;
}

}  // namespace stage
