/*
 * Builds skeleton data from JSON text and answers lookups by name. The reader fills a fresh object
 * in place; if it leaves a reason for failing, that object is dropped and an empty one with the
 * same name is returned. Both factories return autoreleased objects, so a caller that keeps one
 * must retain it. Lookups scan in file order and report an unknown name as -1 or nullptr, except
 * that a placeholder makes the animation asked for.
 */
#include "engine/skeleton/SkeletonData.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"
#include "engine/skeleton/SkeletonJsonReader.h"

namespace stage {

namespace {

// With duplicate names the first one wins.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

SkeletonData* SkeletonData::createFromJson(std::string_view json, Atlas* atlas, float scale, const std::string& nameForLog,
                                           std::string* failure) {
    auto* data = new SkeletonData();
    std::string name = nameForLog.empty() ? "skeleton" : nameForLog;
    std::string why;
    try {
        SkeletonJsonReader(*data, atlas, scale, name).read(json, why);
    } catch (const std::exception& ex) {
        // Only running out of memory can get here; the skeleton is then empty like any unreadable one.
        why = ex.what();
    }
    if (!why.empty()) {
        if (failure) *failure = why;
        else Log::warning("skeleton", "%s: %s; the skeleton is empty", name.c_str(), printable(why, 240).c_str());
        // Not autoreleased yet, so this release balances the new above; whatever the reader had
        // filled in goes with it.
        data->release();
        return createEmpty(nameForLog);
    }
    data->autorelease();
    return data;
}

SkeletonData* SkeletonData::createEmpty(const std::string& name) {
    auto* data = new SkeletonData();
    data->name_ = name;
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
    if (!placeholder_) return nullptr;
    // Looked up by view first, so a std::string key is built only on the first request for a name.
    // The method is const, yet it adds to the mutable map here.
    auto found = placeholderAnimations_.find(name);
    if (found == placeholderAnimations_.end())
        found = placeholderAnimations_.try_emplace(std::string(name), std::string(name), kPlaceholderAnimationSeconds).first;
    return &found->second;
}

}  // namespace stage
