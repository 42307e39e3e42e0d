// A skeleton on stage: shared skeleton data posed by the node's own animation tracks. It advances in
// its per-frame update, so pausing the node freezes it, and draws its attachments as textured
// triangles. Made from files that cannot be read it shows their placeholder (see
// SkeletonData::createFromFiles), which asks nothing more of the log; made without data it is an
// empty skeleton that draws nothing, has an empty box and answers every query with none or 0.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace stage {

class SkeletonNode : public Node {
public:
    // Reads the JSON and atlas files at the given load scale.
    static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    // Shows data loaded before (and shared with other nodes); nullptr data gives an empty skeleton.
    static SkeletonNode* createWithData(SkeletonData* data);

    // Public for the factory templates; use the create functions.
    SkeletonNode() = default;
    bool init() override;
    bool initWithData(SkeletonData* data);

    SkeletonData* getSkeletonData() const { return skeleton_.getData(); }
    // The JSON file the data came from, as the game named it.
    std::string getSourceFileName() const override;
    // Shows nothing read from a skeleton file: no data, or a placeholder (SkeletonData::isEmpty).
    bool isEmpty() const { return !getSkeletonData() || getSkeletonData()->isEmpty(); }
    Skeleton& getSkeleton() { return skeleton_; }
    AnimationState& getAnimationState() { return state_; }

    // Tracks (see AnimationState): unknown names are logged and change nothing.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.0f);
    TrackEntry* getCurrent(int track = 0) const { return state_.getCurrent(track); }
    void clearTracks() { state_.clearTracks(); }
    void clearTrack(int track) { state_.clearTrack(track); }
    void setTimeScale(float scale) { state_.timeScale = scale; }
    float getTimeScale() const { return state_.timeScale; }

    // The duration of the animation of that name; 0 when there is none.
    float findAnimation(const std::string& name) const;
    // Animations in file order.
    const std::vector<Animation>& getAnimations() const;

    // nullptr (logged once per name, but not for a placeholder) when unknown.
    Slot* findSlot(const std::string& name);
    Bone* findBone(const std::string& name);
    // Slots in setup order.
    std::vector<Slot>& getSlots() { return skeleton_.getSlots(); }
    bool setSkin(const std::string& name);
    // Shows the attachment of that key on the slot ("" hides it).
    bool setAttachment(const std::string& slot, const std::string& attachment);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // The box of the current pose's attachments under the node's transform, in the parent's space.
    Rect getBoundingBox() const override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void reportUnknown(const char* kind, const std::string& name);
    // Sends what was gathered for one texture and blend as one draw command.
    void flushBatch(Renderer& renderer);

    Skeleton skeleton_{nullptr};
    AnimationState state_{nullptr};
    std::set<std::string> reported_;
    // Draw scratch, kept between frames to avoid reallocating.
    std::vector<float> worldVertices_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Texture2D* batchTexture_ = nullptr;
    BlendFunc batchBlend_;
};

}  // namespace stage
