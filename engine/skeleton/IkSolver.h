// Turns one or two bones so that the chain reaches a target point. Works in the space of the first
// bone's parent, which is exact for bones that inherit normally from a parent of uniform scale.
#pragma once

#include "engine/base/Math.h"
#include "engine/skeleton/Bone.h"

namespace stage {

// A bone's parent space: the parent's world matrix and origin, or the skeleton's scale and position.
struct ParentSpace {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    Vec2 origin;

    static ParentSpace of(const Bone* parent, float skeletonScaleX, float skeletonScaleY, const Vec2& position);
    Vec2 toLocal(const Vec2& world) const;
};

// The rotation change (degrees) that points the bone's X axis at the target.
float aimOneBone(const Bone& bone, const ParentSpace& space, float appliedRotation, const Vec2& target);

struct TwoBoneTurn {
    float parent = 0.0f;
    float child = 0.0f;
};
// The rotation changes of a parent and its direct child so that the child's tip reaches the target,
// the elbow bending the child's way (counter-clockwise) when bendPositive.
TwoBoneTurn aimTwoBones(const Bone& parent, const Bone& child, const ParentSpace& space, const Vec2& target,
                        bool bendPositive);

}  // namespace stage
