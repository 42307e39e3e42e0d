// Atlas text reader on arbitrary bytes, then the page coordinates of every region and a skeleton whose
// attachments take their trims and turns from those regions.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

using namespace stage;

namespace {

// The skeleton is fixed, so only the atlas varies between inputs. Slot r holds a plain region, and
// slot m holds a 10 by 10 mesh whose two triangles share the diagonal from vertex 0 to vertex 2.
// Both hang from bone b, turned 30 degrees.
constexpr const char* kSkeleton = R"({
    "bones": [{"name": "root"}, {"name": "b", "parent": "root", "rotation": 30}],
    "slots": [{"name": "r", "bone": "b", "attachment": "r"}, {"name": "m", "bone": "b", "attachment": "m"}],
    "skins": {"default": {
        "r": {"r": {"path": "eye", "width": 20, "height": 10}},
        "m": {"m": {"type": "mesh", "path": "mouth", "uvs": [0, 0, 1, 0, 1, 1, 0, 1], "triangles": [0, 1, 2, 2, 3, 0],
                    "vertices": [0, 0, 10, 0, 10, 10, 0, 10]}}
    }}
})";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {
    // The bytes carry no terminating zero and may contain zeros, so the length must be passed
    // along with the pointer.
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    RefPtr<Atlas> atlas = Atlas::createFromText(text, "folder", "fuzz.atlas");
    float sum = 0.0f;
    for (const AtlasRegion& region : atlas->getRegions()) {
        const AtlasPage& page = atlas->pageOf(region);
        // The two passes take opposite corners, (0, 1) and then (1, 0).
        for (float corner : {0.0f, 1.0f}) sum += region.pageUV(corner, 1.0f - corner, page).u;
    }
    (void)atlas->findRegion("eye");
    RefPtr<SkeletonData> data = SkeletonData::createFromJson(kSkeleton, atlas.get(), 1.0f, "fuzz.json");
    // The skeleton gets a raw pointer, so data is declared first and is destroyed after it.
    Skeleton skeleton(data.get());
    std::vector<float> vertices;
    for (const Slot& slot : skeleton.getSlots()) skeleton.computeWorldVertices(slot, vertices);
    (void)skeleton.getBounds();
    (void)sum;
    // One process runs many inputs, so autoreleased objects would pile up without a drain on each.
    AutoreleasePool::current().drain();
    return 0;
}
