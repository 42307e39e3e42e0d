// Default boxes for slots listed without one: a stacked, character-shaped body.
#pragma once

#include "Entry.h"

namespace assetgen {

// Slots without a box are placed by what their names mention inside bodyWidth x bodyHeight, feet at 0:
// legs side by side at the bottom, the torso above, arms beside the torso (left/right as named, else
// alternating), head, face, hair or hat on top; other names stack up as the torso, in list order.
void placeDefaultBoxes(SkeletonSpec& skeleton);

// The bone a nod goes to: the first bone of a slot whose name mentions a head, or empty.
std::string headBoneOf(const SkeletonSpec& skeleton);

// The bone a slot hangs on.
inline const std::string& boneOf(const SlotSpec& slot) { return slot.bone.empty() ? slot.name : slot.bone; }

}  // namespace assetgen
