/*
 * Gives a box to each slot that came without one, so that together they form a body centred on x =
 * 0. Names sort the slots into legs, torso, head and arms; the first three become zones stacked
 * from the ground up. Arms come last because they reuse the bottom and height of the torso zone.
 * Slots with a given box are neither moved nor counted.
 */
#include "SkeletonLayout.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ManifestValues.h"

namespace assetgen {
namespace {

// Words match anywhere in the name and must be given in lower case, since only the name is
// lowered.
bool mentions(const std::string& name, std::initializer_list<std::string_view> words) {
    const std::string lower = lowerCase(name);
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return lower.find(w) != std::string::npos; });
}

bool mentionsHead(const std::string& name) { return mentions(name, {"head"}); }

// Legs, Torso and Head index kZoneShare and are looped over from bottom to top, so they must stay
// first and in this order.
enum Role { Legs, Torso, Head, Arms, RoleCount };

// The first match wins: a name with both "hat" and "hand" goes to the head.
Role roleOf(const std::string& name) {
    if (mentions(name, {"head", "face", "hair", "hat"})) return Head;
    if (mentions(name, {"arm", "hand"})) return Arms;
    if (mentions(name, {"leg", "foot", "feet", "shoe", "boot"})) return Legs;
    return Torso;
}

// Share of the body height for legs, torso and head, bottom to top; arms hang beside the torso.
constexpr std::array<double, 3> kZoneShare = {0.30, 0.42, 0.28};
// Fractions of the body width: the torso and an arm on either side add up to 0.6 + 2 * 0.2 = 1.
constexpr double kTorsoWidth = 0.6, kHeadWidth = 0.5, kArmWidth = 0.2;

void stackUp(const std::vector<SlotSpec*>& slots, double left, double width, double bottom, double height) {
    const double band = height / static_cast<double>(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->box = Box{left, bottom + band * static_cast<double>(i), width, band};
}

}  // namespace

void placeDefaultBoxes(SkeletonSpec& skeleton) {
    std::array<std::vector<SlotSpec*>, RoleCount> byRole;
    for (SlotSpec& slot : skeleton.slots)
        if (!slot.boxGiven) byRole[roleOf(slot.name)].push_back(&slot);
    if (!byRole[Arms].empty() && byRole[Torso].empty()) {
        // Arms need a torso to hang from; without one they are the torso.
        byRole[Torso].swap(byRole[Arms]);
    }

    const double w = skeleton.bodyWidth, h = skeleton.bodyHeight;
    double total = 0;
    for (int zone = Legs; zone <= Head; ++zone)
        if (!byRole[zone].empty()) total += kZoneShare[zone];
    // Arms without a torso have become the torso above, so a zero total means that no slot needs a
    // box.
    if (total == 0) return;

    const bool wholeBody = byRole[Legs].empty() && byRole[Head].empty() && byRole[Arms].empty();
    double bottom = 0, torsoBottom = 0, torsoHeight = 0;
    for (int zone = Legs; zone <= Head; ++zone) {
        const auto& slots = byRole[zone];
        if (slots.empty()) continue;
        // Dividing by the total lets the zones present fill the whole height: with torso and head
        // only, the torso gets 0.42 / 0.70 = 60% and the head 40%.
        const double height = h * kZoneShare[zone] / total;
        if (zone == Legs) {
            // Side by side.
            const double each = w * kTorsoWidth / static_cast<double>(slots.size());
            for (std::size_t i = 0; i < slots.size(); ++i)
                slots[i]->box = Box{-w * kTorsoWidth / 2 + each * static_cast<double>(i), bottom, each, height};
        } else {
            const double width = wholeBody ? w : w * (zone == Head ? kHeadWidth : kTorsoWidth);
            stackUp(slots, -width / 2, width, bottom, height);
            if (zone == Torso) torsoBottom = bottom, torsoHeight = height;
        }
        bottom += height;
    }

    std::vector<SlotSpec*> left, right;
    for (SlotSpec* arm : byRole[Arms]) {
        // An arm that names no side joins the side with fewer arms so far, the left one on a tie,
        // so the result depends on list order.
        const bool isLeft = mentions(arm->name, {"left"}) || (!mentions(arm->name, {"right"}) && left.size() <= right.size());
        (isLeft ? left : right).push_back(arm);
    }
    const double armWidth = w * kArmWidth;
    if (!left.empty()) stackUp(left, -w * kTorsoWidth / 2 - armWidth, armWidth, torsoBottom, torsoHeight);
    if (!right.empty()) stackUp(right, w * kTorsoWidth / 2, armWidth, torsoBottom, torsoHeight);
}

// Only "head" counts here, in the slot's or its bone's name; a face or hat slot sits in the head
// zone but does not make its bone the head.
std::string headBoneOf(const SkeletonSpec& skeleton) {
    for (const SlotSpec& slot : skeleton.slots)
        if (mentionsHead(slot.name) || mentionsHead(boneOf(slot))) return boneOf(slot);
    return {};
}

}  // namespace assetgen
