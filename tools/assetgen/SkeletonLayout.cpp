#include "SkeletonLayout.h"

#include <algorithm>
#include <cctype>

namespace assetgen {
namespace {

bool mentionsHead(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("head") != std::string::npos;
}

constexpr double kHeadWidthShare = 0.6;

}  // namespace

void placeDefaultBoxes(SkeletonSpec& skeleton) {
    std::vector<SlotSpec*> stack;
    SlotSpec* head = nullptr;
    for (SlotSpec& slot : skeleton.slots) {
        if (slot.boxGiven) continue;
        if (!head && mentionsHead(slot.name))
            head = &slot;
        else
            stack.push_back(&slot);
    }
    if (!head && stack.size() > 1) {
        head = stack.back();
        stack.pop_back();
    }
    if (head) stack.push_back(head);
    if (stack.empty()) return;

    const double band = static_cast<double>(skeleton.bodyHeight) / static_cast<double>(stack.size());
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const bool isHead = stack[i] == head && stack.size() > 1;
        const double width = skeleton.bodyWidth * (isHead ? kHeadWidthShare : 1.0);
        stack[i]->box = Box{-width / 2, band * static_cast<double>(i), width, band};
    }
}

std::string headBoneOf(const SkeletonSpec& skeleton) {
    for (const SlotSpec& slot : skeleton.slots)
        if (mentionsHead(slot.name) || mentionsHead(boneOf(slot))) return boneOf(slot);
    return {};
}

}  // namespace assetgen
