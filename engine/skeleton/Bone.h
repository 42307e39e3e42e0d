// One bone of a posed skeleton: its local pose (what animations write) and its world transform in
// the skeleton's space (y up; the node's own space when the skeleton sits at the node origin).
#pragma once

#include "engine/base/Math.h"
#include "engine/skeleton/SetupData.h"

namespace stage {

class Bone {
public:
    explicit Bone(const BoneData& data) : data_(&data) { setToSetupPose(); }

    const BoneData& data() const { return *data_; }
    const std::string& getName() const { return data_->name; }
    int getParentIndex() const { return data_->parent; }
    void setToSetupPose();

    // Local pose relative to the parent: degrees counter-clockwise, points at load scale.
    float x = 0.0f, y = 0.0f, rotation = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f, shearX = 0.0f, shearY = 0.0f;

    // World transform: (a, c) is the bone's X axis and (b, d) its Y axis in skeleton space.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float worldX = 0.0f, worldY = 0.0f;
    // False while the bone belongs to a skin that is not active: it is neither posed nor drawn.
    bool active = true;

    float getWorldX() const { return worldX; }
    float getWorldY() const { return worldY; }
    Vec2 getWorldPosition() const { return {worldX, worldY}; }
    float getWorldRotationX() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    Vec2 localToWorld(const Vec2& local) const { return {a * local.x + b * local.y + worldX, c * local.x + d * local.y + worldY}; }
    Vec2 worldToLocal(const Vec2& world) const;

    // Computes the world transform from the parent's (nullptr for a root) with `appliedRotation` in place
    // of `rotation` (IK turns bones without touching their animated pose).
    void updateWorldTransform(const Bone* parent, float skeletonScaleX, float skeletonScaleY,
                              const Vec2& skeletonPosition, float appliedRotation);

private:
    const BoneData* data_;
};

}  // namespace stage
