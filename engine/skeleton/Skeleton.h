// A posed instance of shared skeleton data: bones, slots, draw order and the active skin. Animations
// write the pose; updateWorldTransform turns it into world transforms for drawing and hit tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace stage {

class Skeleton {
public:
    // The pose state an IK constraint adds to its data (animations key mix and bend).
    struct IkPose {
        float mix = 1.0f;
        float softness = 0.0f;
        bool bendPositive = true;
        bool active = true;
    };

    explicit Skeleton(SkeletonData* data);

    SkeletonData* getData() const { return data_.get(); }
    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    // Slot indices, back to front.
    std::vector<int>& getDrawOrder() { return drawOrder_; }
    const std::vector<int>& getDrawOrder() const { return drawOrder_; }
    std::vector<IkPose>& getIkPoses() { return ikPoses_; }

    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);

    void setToSetupPose();
    void setBonesToSetupPose();
    // Colours, attachments and draw order back to the setup pose.
    void setSlotsToSetupPose();
    // Single items back to the setup pose, for animations leaving what they keyed.
    void setSlotAttachmentToSetup(Slot& slot);
    static void setSlotColorToSetup(Slot& slot);
    void setIkToSetup(int constraint);
    void setDrawOrderToSetup();

    // Switches skin: slots showing an attachment by a key the new skin also has take the new one; with
    // no skin before, slots get their setup attachments. Unknown names leave the skin as it is.
    bool setSkin(std::string_view name);
    const Skin* getSkin() const { return skin_; }
    // The attachment of that key on that slot: the active skin first, then the default skin.
    const Attachment* getAttachment(int slot, std::string_view key) const;
    // Shows the attachment of that key on the slot ("" hides it). False when slot or key is unknown.
    bool setAttachment(std::string_view slot, std::string_view key);

    void updateWorldTransform();

    // Points of the slot's attachment in skeleton space (x, y pairs): 4 for a region, every vertex of
    // a mesh or bounding box. Returns the number of floats written into `out` (resized to fit).
    std::size_t computeWorldVertices(const Slot& slot, std::vector<float>& out) const;
    // Axis-aligned box of every region and mesh shown now; an empty Rect when none.
    Rect getBounds() const;

    // Whole-skeleton scale and position; a negative scale mirrors.
    float scaleX = 1.0f, scaleY = 1.0f;
    Vec2 position;
    Color4F color;

private:
    void updateActiveParts();
    void updateBone(std::size_t index);
    void applyIkConstraints();

    RefPtr<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    std::vector<IkPose> ikPoses_;
    std::vector<float> appliedRotations_;
    std::vector<char> ikMoved_;  // scratch for applyIkConstraints, sized once
    const Skin* skin_ = nullptr;
};

}  // namespace stage
