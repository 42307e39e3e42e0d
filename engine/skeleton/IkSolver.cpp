/*
 * Works out how many degrees to turn one bone, or a bone and its child, to aim at a target point.
 * World points first go through ParentSpace::toLocal into the space where the first bone's own
 * position and rotation are expressed, and the turns are differences of angles there. Nothing here
 * changes a bone: the caller adds the returned turns and recomputes the world transforms.
 */
#include "engine/skeleton/IkSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Angle.h"

namespace stage {

namespace {

constexpr float kTiny = 1e-4f;

float angleOf(const Vec2& v) { return radiansToDegrees(std::atan2(v.y, v.x)); }

}  // namespace

ParentSpace ParentSpace::of(const Bone* parent, float skeletonScaleX, float skeletonScaleY, const Vec2& position) {
    if (!parent) return {skeletonScaleX, 0.0f, 0.0f, skeletonScaleY, position};
    return {parent->a, parent->b, parent->c, parent->d, parent->getWorldPosition()};
}

Vec2 ParentSpace::toLocal(const Vec2& world) const {
    float det = a * d - b * c;
    // A parent squashed to zero on an axis has no inverse, so the point becomes the local origin
    // instead of a division by zero.
    if (std::fabs(det) < 1e-12f) return {};
    Vec2 v = world - origin;
    return {(v.x * d - v.y * b) / det, (v.y * a - v.x * c) / det};
}

float aimOneBone(const Bone& bone, const ParentSpace& space, float appliedRotation, const Vec2& target) {
    Vec2 toTarget = space.toLocal(target) - Vec2{bone.x, bone.y};
    if (toTarget.lengthSquared() < kTiny * kTiny) return 0.0f;
    float wanted = angleOf(toTarget) - bone.shearX;
    // A negative scaleX makes the X axis point backwards, so it takes half a turn more to face the
    // target.
    if (bone.scaleX < 0.0f) wanted += 180.0f;
    return shortestArc(wanted - appliedRotation);
}

TwoBoneTurn aimTwoBones(const Bone& parent, const Bone& child, const ParentSpace& space, const Vec2& target,
                        bool bendPositive) {
    Vec2 origin{parent.x, parent.y};
    Vec2 elbow = space.toLocal(child.getWorldPosition());
    Vec2 tip = space.toLocal(child.localToWorld({child.data().length, 0.0f}));
    Vec2 goal = space.toLocal(target);
    float upper = (elbow - origin).length(), lower = (tip - elbow).length();
    float reach = (goal - origin).length();
    // A mirrored parent turns its child the other way round in this space.
    float mirror = parent.scaleX * parent.scaleY < 0.0f ? -1.0f : 1.0f;
    TwoBoneTurn turn;
    if (upper > kTiny && reach > kTiny) {
        // Law of cosines for the angle between upper bone and goal line: lengths 3 and 4 with
        // reach 5 give 0.6, about 53 degrees. With lengths 1 and 1 and reach 3 it is 1.5, which
        // the clamp turns into a straight chain.
        float cosine = (upper * upper + reach * reach - lower * lower) / (2.0f * upper * reach);
        float opening = radiansToDegrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        float side = (bendPositive ? -1.0f : 1.0f) * mirror;
        turn.parent = shortestArc(angleOf(goal - origin) + side * opening - angleOf(elbow - origin));
    }
    if (lower > kTiny) {
        float radians = degreesToRadians(turn.parent);
        // The parent's turn carries elbow and tip along, so the child's turn is measured from
        // where they end up.
        Vec2 turnedElbow = origin + (elbow - origin).rotated(radians);
        Vec2 turnedTip = turnedElbow + (tip - elbow).rotated(radians);
        turn.child = mirror * shortestArc(angleOf(goal - turnedElbow) - angleOf(turnedTip - turnedElbow));
    }
    return turn;
}

}  // namespace stage
