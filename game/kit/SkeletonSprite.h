// A sprite that hangs on a skeleton node and follows one of its bones every frame: position, rotation
// and scale, each with an offset and each switchable. Nothing in the game makes one yet.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace stage {
class Bone;
class SkeletonNode;
}  // namespace stage

namespace game {

class SkeletonSprite : public stage::Sprite {
public:
    // Made on the picture and added to the skeleton (z 0); nullptr without a skeleton. A missing
    // picture gives the placeholder.
    static SkeletonSprite* create(const std::string& file, stage::SkeletonNode* skeleton);
    static SkeletonSprite* create(const std::string& file, const stage::Rect& rect, stage::SkeletonNode* skeleton);
    // A bare sprite, added nowhere.
    static SkeletonSprite* create();

    using stage::Sprite::initWithFile;
    virtual bool initWithFile(const std::string& file, stage::SkeletonNode* skeleton);
    virtual bool initWithFile(const std::string& file, const stage::Rect& rect, stage::SkeletonNode* skeleton);

    // Looks the bone up (an unknown name is logged and followed by nothing) and sets the offsets the
    // form carries.
    void AttachBone(const std::string& name);
    void AttachBone(const std::string& name, float offsetX, float offsetY);
    void AttachBone(const std::string& name, float offsetX, float offsetY, float offsetScaleX, float offsetScaleY,
                    float offsetRotation);

    void SetOffsetPosition(float x, float y);
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    void SetOffsetScaleX(float scale) { offsetScaleX_ = scale; }
    void SetOffsetScaleY(float scale) { offsetScaleY_ = scale; }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScaleX_; }
    float GetOffsetScaleY() const { return offsetScaleY_; }

    void CanUpdateScaling(bool follow) { followScale_ = follow; }
    void CanUpdateRotation(bool follow) { followRotation_ = follow; }
    void CanUpdatePosition(bool follow) { followPosition_ = follow; }
    bool GetAttachedScaling() const { return followScale_; }
    bool GetAttachedRotation() const { return followRotation_; }
    bool GetAttachedPosition() const { return followPosition_; }

    stage::Bone* GetBone() const { return bone_; }
    stage::SkeletonNode* getSkeletonNode() const { return skeleton_; }
    const std::string& GetBoneName() const { return boneName_; }
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void ExcludedAnimationInList(const std::string& name) { excludedAnimations_.push_back(name); }
    const std::vector<std::string>& GetExcludedAnimations() const { return excludedAnimations_; }

    // Scale x from the bone's x and y from its y (plus offsets); rotation is the offset minus the
    // bone's, the skeleton counting counter-clockwise; position is the bone's in the skeleton's space.
    void update(float dt) override;

private:
    int track_ = 0;
    stage::SkeletonNode* skeleton_ = nullptr;  // the parent
    std::string boneName_;
    bool attached_ = false;
    float offsetX_ = 0.0f;
    float offsetY_ = 0.0f;
    float offsetScaleX_ = 0.0f;
    float offsetScaleY_ = 0.0f;
    float offsetRotation_ = 0.0f;
    bool followScale_ = true;
    bool followRotation_ = true;
    bool followPosition_ = true;
    bool forcedVisibility_ = false;
    std::vector<std::string> excludedAnimations_;
    stage::Bone* bone_ = nullptr;  // one of the skeleton's bones, which live as long as it
};

}  // namespace game
