/*
 * Holds the live state of one skeleton instance and turns it into world transforms, vertices and
 * bounds. Callers change bones, slots, skin or IK poses, then call updateWorldTransform(), which
 * poses the bones from parents to children and lets the IK constraints turn some of them further.
 * Vertices and bounds read the resulting matrices, so they are as current as the last such call.
 * Skins decide both which attachment a slot's key resolves to and which bones and constraints take
 * part.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

#include "engine/skeleton/IkSolver.h"

namespace stage {

// Null data gives an empty skeleton. Each Bone keeps a pointer to its BoneData, so the data must
// outlive the skeleton. The arrays are sized before the setup pose fills them, and the active
// flags are set before the first world update, which skips inactive bones.
Skeleton::Skeleton(SkeletonData* data) : data_(data) {
    if (!data) return;
    bones_.reserve(data->getBones().size());
    for (const BoneData& bone : data->getBones()) bones_.emplace_back(bone);
    slots_.reserve(data->getSlots().size());
    for (const SlotData& slot : data->getSlots()) slots_.emplace_back(slot);
    ikPoses_.resize(data->getIkConstraints().size());
    appliedRotations_.resize(bones_.size());
    ikMoved_.resize(bones_.size());
    drawOrder_.resize(slots_.size());
    updateActiveParts();
    setToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    for (Bone& bone : bones_)
        if (bone.getName() == name) return &bone;
    return nullptr;
}

Slot* Skeleton::findSlot(std::string_view name) {
    for (Slot& slot : slots_)
        if (slot.getName() == name) return &slot;
    return nullptr;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_) bone.setToSetupPose();
    // IK settings are reset together with the bones, not with the slots.
    for (std::size_t i = 0; i < ikPoses_.size(); ++i) setIkToSetup(static_cast<int>(i));
}

void Skeleton::setSlotsToSetupPose() {
    setDrawOrderToSetup();
    for (Slot& slot : slots_) {
        setSlotColorToSetup(slot);
        setSlotAttachmentToSetup(slot);
    }
}

// The lookup goes through the current skin, so the same setup name can give a different attachment
// after setSkin().
void Skeleton::setSlotAttachmentToSetup(Slot& slot) {
    const std::string& key = slot.data().attachmentName;
    slot.setAttachment(key.empty() ? nullptr : getAttachment(slot.getIndex(), key), key);
}

void Skeleton::setSlotColorToSetup(Slot& slot) {
    slot.color = slot.data().color;
    slot.darkColor = slot.data().darkColor;
}

// Restores only the values copied here. The active flag depends on the skin and belongs to
// updateActiveParts().
void Skeleton::setIkToSetup(int constraint) {
    const IkConstraintData& setup = data_->getIkConstraints()[static_cast<std::size_t>(constraint)];
    IkPose& pose = ikPoses_[static_cast<std::size_t>(constraint)];
    pose.mix = setup.mix;
    pose.softness = setup.softness;
    pose.bendPositive = setup.bendPositive;
}

// Entry i is the index of the slot drawn at place i, so the setup order is simply 0, 1, 2 and so
// on.
void Skeleton::setDrawOrderToSetup() {
    for (std::size_t i = 0; i < drawOrder_.size(); ++i) drawOrder_[i] = static_cast<int>(i);
}

// An unknown name changes nothing and returns false. World transforms are not recomputed here, so
// bones that become active need an updateWorldTransform() before they are used.
bool Skeleton::setSkin(std::string_view name) {
    const Skin* skin = data_ ? data_->findSkin(name) : nullptr;
    if (!skin) return false;
    const Skin* previous = skin_;
    // Must be set before the loop, since setSlotAttachmentToSetup() resolves keys through skin_.
    skin_ = skin;
    for (Slot& slot : slots_) {
        // The first skin puts every slot back to its setup attachment, as names that only this
        // skin defines can now be found. A later skin swaps only the keys it has itself; other
        // slots keep what they show.
        if (!previous) {
            setSlotAttachmentToSetup(slot);
        } else if (!slot.getAttachmentKey().empty()) {
            std::string key = slot.getAttachmentKey();
            if (const Attachment* attachment = skin->getAttachment(slot.getIndex(), key)) slot.setAttachment(attachment, key);
        }
    }
    updateActiveParts();
    return true;
}

// The active skin wins and the default skin fills its gaps; null means that neither has the key
// for this slot.
const Attachment* Skeleton::getAttachment(int slot, std::string_view key) const {
    if (skin_)
        if (const Attachment* attachment = skin_->getAttachment(slot, key)) return attachment;
    const Skin* fallback = data_ ? data_->getDefaultSkin() : nullptr;
    return fallback ? fallback->getAttachment(slot, key) : nullptr;
}

// An empty key clears the slot and counts as success. An unknown slot or key returns false and
// leaves the slot as it was.
bool Skeleton::setAttachment(std::string_view slotName, std::string_view key) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (key.empty()) {
        slot->setAttachment(nullptr, "");
        return true;
    }
    const Attachment* attachment = getAttachment(slot->getIndex(), key);
    if (!attachment) return false;
    slot->setAttachment(attachment, std::string(key));
    return true;
}

// Derives the active flags afresh from the setup data and the current skin, so it must run again
// whenever skin_ changes.
void Skeleton::updateActiveParts() {
    for (Bone& bone : bones_) {
        bone.active = !bone.data().skinRequired;
        // A skin-scoped bone needs its parent too.
        if (bone.active && bone.getParentIndex() >= 0) bone.active = bones_[static_cast<std::size_t>(bone.getParentIndex())].active;
    }
    if (skin_) {
        // Each listed bone switches on its whole chain of ancestors, because its world transform
        // is built on theirs. If a skin lists only a hand whose arm is also skin-scoped, both
        // become active.
        for (int index : skin_->bones)
            for (int bone = index; bone >= 0; bone = bones_[static_cast<std::size_t>(bone)].getParentIndex())
                bones_[static_cast<std::size_t>(bone)].active = true;
    }
    if (ikPoses_.empty()) return;
    const std::vector<IkConstraintData>& constraints = data_->getIkConstraints();
    for (std::size_t i = 0; i < ikPoses_.size(); ++i) {
        bool active = !constraints[i].skinRequired ||
                      (skin_ && std::find(skin_->ikConstraints.begin(), skin_->ikConstraints.end(), static_cast<int>(i)) !=
                                    skin_->ikConstraints.end());
        ikPoses_[i].active = active;
    }
}

// The parent's world transform must already be current, which is why callers go through the bones
// in index order.
void Skeleton::updateBone(std::size_t index) {
    Bone& bone = bones_[index];
    int parent = bone.getParentIndex();
    bone.updateWorldTransform(parent >= 0 ? &bones_[static_cast<std::size_t>(parent)] : nullptr, scaleX, scaleY,
                              position, appliedRotations_[index]);
}

// Starts each applied rotation from the animated one, so IK turns from the previous call do not
// add up. Inactive bones keep their old world transform.
void Skeleton::updateWorldTransform() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        appliedRotations_[i] = bones_[i].rotation;
        if (bones_[i].active) updateBone(i);
    }
    if (!ikPoses_.empty()) applyIkConstraints();
}

// Constraints run in list order, and each brings the affected bones up to date before the next, so
// a later one sees the results of the earlier ones.
void Skeleton::applyIkConstraints() {
    const std::vector<IkConstraintData>& constraints = data_->getIkConstraints();
    std::vector<char>& moved = ikMoved_;  // all zero between calls
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const IkConstraintData& constraint = constraints[i];
        const IkPose& pose = ikPoses_[i];
        // A zero mix would add nothing to the rotations, so the constraint is skipped along with
        // its update pass.
        if (!pose.active || pose.mix == 0.0f) continue;
        std::size_t first = static_cast<std::size_t>(constraint.bones[0]);
        Bone& bone = bones_[first];
        int parentIndex = bone.getParentIndex();
        ParentSpace space = ParentSpace::of(parentIndex >= 0 ? &bones_[static_cast<std::size_t>(parentIndex)] : nullptr,
                                            scaleX, scaleY, position);
        Vec2 target = bones_[static_cast<std::size_t>(constraint.target)].getWorldPosition();
        if (constraint.bones.size() == 1) {
            // The mix scales the turn, not the final angle: from 10 degrees, a turn of 40 at mix
            // 0.5 gives 30.
            appliedRotations_[first] += aimOneBone(bone, space, appliedRotations_[first], target) * pose.mix;
        } else {
            std::size_t second = static_cast<std::size_t>(constraint.bones[1]);
            // Both turns are computed from the pose before either is applied; the child's turn
            // already allows for the parent's.
            TwoBoneTurn turn = aimTwoBones(bone, bones_[second], space, target, pose.bendPositive);
            appliedRotations_[first] += turn.parent * pose.mix;
            appliedRotations_[second] += turn.child * pose.mix;
            moved[second] = 1;
        }
        moved[first] = 1;
        // Bones come parents first, so one pass from the first moved bone updates every descendant.
        for (std::size_t b = first; b < bones_.size(); ++b) {
            int parent = bones_[b].getParentIndex();
            // A bone is recomputed if it was turned itself or its parent was recomputed. If bone 2
            // turned, its child 3 follows, while bone 4 hanging from bone 0 is passed over.
            if (!moved[b] && (parent < 0 || !moved[static_cast<std::size_t>(parent)])) continue;
            // Marked even when the bone is inactive, so the mark still travels on to its children.
            moved[b] = 1;
            if (bones_[b].active) updateBone(b);
        }
        // The buffer is a member reused by every constraint and call; a leftover mark would make a
        // later pass update unrelated bones.
        std::fill(moved.begin(), moved.end(), 0);
    }
}

// Writes x, y pairs in skeleton space and returns the number of floats. Without an attachment it
// returns 0 and leaves out untouched, so callers sharing a buffer must go by the return value, not
// by the size of out.
std::size_t Skeleton::computeWorldVertices(const Slot& slot, std::vector<float>& out) const {
    const Attachment* attachment = slot.getAttachment();
    if (!attachment) return 0;
    const Bone& bone = bones_[static_cast<std::size_t>(slot.getBoneIndex())];
    if (attachment->type == AttachmentType::Region) {
        const auto& region = static_cast<const RegionAttachment&>(*attachment);
        out.resize(8);
        for (int i = 0; i < 8; i += 2) {
            Vec2 world = bone.localToWorld({region.offsets[i], region.offsets[i + 1]});
            out[static_cast<std::size_t>(i)] = world.x;
            out[static_cast<std::size_t>(i) + 1] = world.y;
        }
        return 8;
    }
    // Anything that is not a region is taken to be a VertexAttachment, so a new attachment type
    // must derive from it or be handled above.
    const auto& mesh = static_cast<const VertexAttachment&>(*attachment);
    std::size_t count = static_cast<std::size_t>(mesh.vertexCount);
    out.resize(count * 2);
    // A deform of another length, such as one made for a different mesh, is ignored, which also
    // keeps the reads below in bounds.
    bool deformed = !slot.deform.empty() && slot.deform.size() == mesh.deformLength();
    const float* deform = slot.deform.data();
    if (!mesh.isWeighted()) {
        for (std::size_t i = 0; i < count * 2; i += 2) {
            float x = mesh.vertices[i], y = mesh.vertices[i + 1];
            if (deformed) {
                x += deform[i];
                y += deform[i + 1];
            }
            Vec2 world = bone.localToWorld({x, y});
            out[i] = world.x;
            out[i + 1] = world.y;
        }
        return count * 2;
    }
    // Each vertex is the weighted sum of its bind positions carried by each of its bones.
    std::size_t boneCursor = 0, vertexCursor = 0, deformCursor = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The bones array holds an influence count followed by that many bone indices, vertices
        // holds x, y, weight for each influence and deform holds x, y. A vertex with two
        // influences thus moves the three cursors by 3, 6 and 4.
        int influences = mesh.bones[boneCursor++];
        float wx = 0.0f, wy = 0.0f;
        for (int n = 0; n < influences; ++n, vertexCursor += 3, deformCursor += 2) {
            const Bone& weightBone = bones_[static_cast<std::size_t>(mesh.bones[boneCursor++])];
            float x = mesh.vertices[vertexCursor], y = mesh.vertices[vertexCursor + 1];
            float weight = mesh.vertices[vertexCursor + 2];
            if (deformed) {
                x += deform[deformCursor];
                y += deform[deformCursor + 1];
            }
            Vec2 world = weightBone.localToWorld({x, y});
            // With weights 0.25 and 0.75 and world x of 10 and 20, the vertex lands at 17.5. The
            // weights are used as stored, without normalising.
            wx += world.x * weight;
            wy += world.y * weight;
        }
        out[2 * i] = wx;
        out[2 * i + 1] = wy;
    }
    return count * 2;
}

// Box around the vertices of all slots with an attachment, leaving out bounding boxes and slots on
// inactive bones. The limits start at opposite extremes so that the first vertex replaces both.
Rect Skeleton::getBounds() const {
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    std::vector<float> vertices;
    bool any = false;
    for (const Slot& slot : slots_) {
        const Attachment* attachment = slot.getAttachment();
        if (!attachment || attachment->type == AttachmentType::BoundingBox) continue;
        if (!bones_[static_cast<std::size_t>(slot.getBoneIndex())].active) continue;
        std::size_t floats = computeWorldVertices(slot, vertices);
        for (std::size_t i = 0; i + 1 < floats; i += 2) {
            minX = std::min(minX, vertices[i]);
            maxX = std::max(maxX, vertices[i]);
            minY = std::min(minY, vertices[i + 1]);
            maxY = std::max(maxY, vertices[i + 1]);
            any = true;
        }
    }
    // With no vertex found the limits are still at their extremes, so a default Rect is returned
    // instead.
    return any ? Rect(minX, minY, maxX - minX, maxY - minY) : Rect();
}

}  // namespace stage
