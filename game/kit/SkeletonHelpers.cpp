/*
 * Creates skeleton nodes under a parent, changes slot visibility through colour alpha, and answers
 * questions about animations. Both creators end in placeSkeleton(), and the exact-name slot
 * switches go through setSlotAlpha() while the substring ones share forSlotsContaining(). A null
 * skeleton is accepted throughout: changes and printouts do nothing, and queries return their
 * "none" value.
 */
#include "game/kit/SkeletonHelpers.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/SkeletonDataCache.h"
#include "game/kit/RandomPick.h"

namespace game {

namespace {

constexpr const char* kTag = "kit";

// The parent must not be null here; both callers check it first. A null skeleton passes through as
// nullptr, so a failed creation needs no check of its own.
stage::SkeletonNode* placeSkeleton(stage::Node* parent, stage::SkeletonNode* skeleton, float scale,
                                   const stage::Vec2& position, int z) {
    if (!skeleton) return nullptr;
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    parent->addChild(skeleton, z);
    return skeleton;
}

// Calls `change` with each matching slot's index, in setup order.
template <class Change>
void forSlotsContaining(stage::SkeletonNode* skeleton, const std::string& text, Change change) {
    if (!skeleton) return;
    for (stage::Slot& slot : skeleton->getSlots())
        if (slot.getName().find(text) != std::string::npos) change(slot);
}

// Takes the name by value because it is lowercased in place; the caller still stores the original
// spelling. The match may fall anywhere, so "TapHead" counts and so does "Staple".
bool containsTap(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("tap") != std::string::npos;
}

}  // namespace

void setSlotAlpha(stage::SkeletonNode* skeleton, const std::string& slotName, float alpha) {
    if (!skeleton) return;
    // The alpha is written as given, without clamping, so callers must stay within 0 to 1.
    if (stage::Slot* slot = skeleton->findSlot(slotName)) slot->color.a = alpha;
}

stage::SkeletonNode* createSkeletonAnimation(stage::Node* parent, const std::string& jsonFile,
                                             const std::string& atlasFile, float scale, const stage::Vec2& position,
                                             int z) {
    if (!parent) return nullptr;
    // The cache is always passed 1.0; the caller's scale is applied to the node alone.
    return placeSkeleton(parent, SkeletonDataCache::instance().createSkeleton(jsonFile, atlasFile, 1.0f), scale,
                         position, z);
}

stage::SkeletonNode* createSkeletonAnimationWithData(stage::Node* parent, stage::SkeletonData* data, float scale,
                                                     const stage::Vec2& position, int z) {
    if (!parent) return nullptr;
    stage::SkeletonNode* skeleton = stage::SkeletonNode::createWithData(data);
    if (!skeleton) return nullptr;
    // The setup pose is applied before "Idle" starts and before the node joins its parent, so it
    // enters the tree already animated.
    skeleton->setSlotsToSetupPose();
    skeleton->setAnimation(0, "Idle", true);
    return placeSkeleton(parent, skeleton, scale, position, z);
}

void ShowSlot(stage::SkeletonNode* skeleton, const std::string& slotName) { setSlotAlpha(skeleton, slotName, 1.0f); }

void HideSlot(stage::SkeletonNode* skeleton, const std::string& slotName) { setSlotAlpha(skeleton, slotName, 0.0f); }

void ShowSlotSubStr(stage::SkeletonNode* skeleton, const std::string& text) {
    forSlotsContaining(skeleton, text, [](stage::Slot& slot) {
        slot.color.a = 1.0f;
        stage::Log::debug(kTag, "show %d", slot.getIndex());
    });
}

void HideSlotSubStr(stage::SkeletonNode* skeleton, const std::string& text) {
    forSlotsContaining(skeleton, text, [](stage::Slot& slot) { slot.color.a = 0.0f; });
}

// The name comparison is case-sensitive. A result of 0 does not tell a missing animation from one
// that really lasts 0 seconds.
float GetAnimationDuration(stage::SkeletonNode* skeleton, const std::string& animationName) {
    if (!skeleton) return 0.0f;
    for (const stage::Animation& animation : skeleton->getAnimations())
        if (animation.getName() == animationName) return animation.getDuration();
    return 0.0f;
}

bool CompareRunningAnimation(stage::SkeletonNode* skeleton, const std::string& animationName) {
    if (!skeleton) return false;
    stage::TrackEntry* current = skeleton->getCurrent(0);
    // An empty track has no current entry and gives false, whatever name is asked for.
    return current && current->getAnimationName() == animationName;
}

std::string GetRandomTapAnimation(stage::SkeletonNode* skeleton) {
    std::vector<std::string> taps;
    if (skeleton)
        for (const stage::Animation& animation : skeleton->getAnimations())
            if (containsTap(animation.getName())) taps.push_back(animation.getName());
    // Returning here keeps randomPick() from taking a modulo by zero, and leaves the shared random
    // sequence unadvanced. Callers must compare against "NOTFOUND" before using the result as an
    // animation name.
    if (taps.empty()) return "NOTFOUND";
    // With three matches, a draw of 7 gives 7 % 3 = 1, the second in the skeleton's animation
    // order.
    return randomPick(taps);
}

void PrintAllAnimation(stage::SkeletonNode* skeleton) {
    if (!skeleton) return;
    for (const stage::Animation& animation : skeleton->getAnimations())
        stage::Log::debug(kTag, "%s,%f", animation.getName().c_str(), static_cast<double>(animation.getDuration()));
}

void PrintAllSlots(stage::SkeletonNode* skeleton) {
    if (!skeleton) return;
    for (const stage::Slot& slot : skeleton->getSlots()) stage::Log::debug(kTag, "%s", slot.getName().c_str());
}

void PrintAllBones(stage::SkeletonNode* skeleton) {
    if (!skeleton) return;
    for (const stage::Bone& bone : skeleton->getSkeleton().getBones())
        stage::Log::debug(kTag, "%s", bone.getName().c_str());
}

// Prints no names, but walks the bones in the same order as PrintAllBones(), so the two listings
// can be paired line by line.
void PrintAllBonesPosition(stage::SkeletonNode* skeleton) {
    if (!skeleton) return;
    for (const stage::Bone& bone : skeleton->getSkeleton().getBones())
        stage::Log::debug(kTag, "X:%f,Y:%f", static_cast<double>(bone.worldX), static_cast<double>(bone.worldY));
}

}  // namespace game
