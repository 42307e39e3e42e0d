// Skeleton JSON reader on arbitrary bytes, then everything a scene does with the result: poses every
// animation at a few times on two tracks, switches skins, computes vertices and bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/skeleton/AnimationState.h"

using namespace stage;

namespace {

// Regions with the names the seed skeletons use, one of them turned and trimmed.
constexpr const char* kAtlas =
    "page.png\nsize: 64, 64\n"
    "body\nbounds: 0, 0, 8, 8\n"
    "hat\nbounds: 8, 0, 8, 4\noffsets: 1, 1, 10, 6\nrotate: 90\n"
    "arm\nbounds: 0, 8, 8, 8\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size) {    static RefPtr<Atlas> atlas = Atlas::createFromText(kAtlas, "");

    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    RefPtr<SkeletonData> data = SkeletonData::createFromJson(text, size % 2 ? atlas.get() : nullptr, 0.5f, "fuzz.json");
    Skeleton skeleton(data.get());
    AnimationState state(data.get());
    std::vector<float> vertices;
    auto pose = [&](float dt) {
        state.update(dt);
        state.apply(skeleton);
        skeleton.updateWorldTransform();
        for (const Slot& slot : skeleton.getSlots()) skeleton.computeWorldVertices(slot, vertices);
        (void)skeleton.getBounds();
    };
    for (const Animation& animation : data->getAnimations()) {
        state.setAnimation(0, animation.getName(), true);
        state.addAnimation(1, animation.getName(), false, 0.0f);
        for (float dt : {0.0f, 0.1f, 0.37f, 5.0f}) pose(dt);
    }
    for (const auto& skin : data->getSkins()) {
        skeleton.setSkin(skin->getName());
        pose(1.0f / 60.0f);
    }
    skeleton.scaleX = -1.0f;
    skeleton.setToSetupPose();
    state.clearTracks();
    pose(1.0f / 60.0f);
    AutoreleasePool::current().drain();
    return 0;
}
