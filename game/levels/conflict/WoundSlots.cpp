/*
 * Every access asks the skeleton for the slot first and falls back to the map, so reads, writes
 * and steps on one slot agree wherever its alpha is kept.
 */
#include "game/levels/conflict/WoundSlots.h"

#include "engine/skeleton/SkeletonNode.h"

namespace game::treatment {

WoundSlots::WoundSlots(stage::SkeletonNode* skeleton, std::span<const char* const> shown, float shownAlpha)
    : skeleton_(skeleton) {
    for (const char* name : shown)
        if (!skeleton_ || !skeleton_->findSlot(name)) lacking_[name] = shownAlpha;
}

float WoundSlots::alpha(const std::string& slot) const {
    if (skeleton_)
        if (const stage::Slot* found = skeleton_->findSlot(slot)) return found->color.a;
    auto kept = lacking_.find(slot);
    return kept == lacking_.end() ? 0.0f : kept->second;
}

void WoundSlots::setAlpha(const std::string& slot, float alpha) {
    if (skeleton_)
        if (stage::Slot* found = skeleton_->findSlot(slot)) {
            found->color.a = alpha;
            return;
        }
    lacking_[slot] = alpha;
}

// Rounding to float at each step matters to exact comparisons: five steps of 0.2 from 0 give
// exactly 1.0f.
float WoundSlots::add(const std::string& slot, double step) {
    float sum = static_cast<float>(static_cast<double>(alpha(slot)) + step);
    setAlpha(slot, sum);
    return sum;
}

}  // namespace game::treatment
