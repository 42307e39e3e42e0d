#include "engine/skeleton/SkeletonData.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonJsonReader.h"

namespace stage {

namespace {

template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

SkeletonData* SkeletonData::createFromJson(std::string_view json, Atlas* atlas, float scale, const std::string& nameForLog) {
    auto* data = new SkeletonData();
    bool ok = false;
    try {
        ok = SkeletonJsonReader(*data, atlas, scale, nameForLog.empty() ? "skeleton" : nameForLog).read(json);
    } catch (const std::exception& ex) {
        // Only running out of memory can get here; the skeleton is then empty like any unreadable one.
        Log::error("skeleton", "%s: %s; the skeleton is empty", nameForLog.c_str(), ex.what());
    }
    if (!ok) {
        data->release();
        data = new SkeletonData();
        data->name_ = nameForLog;
    }
    data->autorelease();
    return data;
}

int SkeletonData::findBoneIndex(std::string_view name) const { return indexByName(bones_, name); }
int SkeletonData::findSlotIndex(std::string_view name) const { return indexByName(slots_, name); }
int SkeletonData::findEventIndex(std::string_view name) const { return indexByName(events_, name); }
int SkeletonData::findIkConstraintIndex(std::string_view name) const { return indexByName(ikConstraints_, name); }

const Skin* SkeletonData::findSkin(std::string_view name) const {
    for (const auto& skin : skins_)
        if (skin->getName() == name) return skin.get();
    return nullptr;
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const Animation& animation : animations_)
        if (animation.getName() == name) return &animation;
    return nullptr;
}

}  // namespace stage
