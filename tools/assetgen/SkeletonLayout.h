// Default boxes for slots listed without one: a stacked, character-shaped body.
#pragma once

#include "Entry.h"

namespace assetgen {

// Slots without a box are stacked bottom to top in list order inside bodyWidth x bodyHeight,
// the one whose name mentions a head (else the last) on top and narrower.
void placeDefaultBoxes(SkeletonSpec& skeleton);

// The bone a nod goes to: the first bone of a slot whose name mentions a head, or empty.
std::string headBoneOf(const SkeletonSpec& skeleton);

// The bone a slot hangs on.
inline const std::string& boneOf(const SlotSpec& slot) { return slot.bone.empty() ? slot.name : slot.bone; }

}  // namespace assetgen
