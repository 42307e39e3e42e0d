/*
 * Poses a skeleton from its own animation tracks each frame and draws its attachments as batched
 * triangles. update advances the tracks, applies them to the skeleton and then computes world
 * transforms, which the drawing relies on. draw walks the draw order and gathers vertices and
 * indices in scratch arrays, which flushBatch submits and empties when the texture or blend
 * changes or the batch grows too large. Name lookups go to the skeleton, and the failed ones for
 * slots, bones, skins and attachments pass through reportUnknown.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Factory.h"

namespace stage {

namespace {

BlendFunc blendFor(BlendMode mode) {
    // Pictures are premultiplied when loaded, so the source factor is ONE where it would be SRC_ALPHA.
    switch (mode) {
        case BlendMode::Normal: return {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
        case BlendMode::Additive: return {BlendFunc::ONE, BlendFunc::ONE};
        // Gives source * destination + destination * (1 - alpha), so a transparent texel (all
        // channels 0) leaves the destination unchanged.
        case BlendMode::Multiply: return {BlendFunc::DST_COLOR, BlendFunc::ONE_MINUS_SRC_ALPHA};
        case BlendMode::Screen: return {BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_COLOR};
    }
    // Reached only by a mode with no case above, which gets the default BlendFunc.
    return {};
}

uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Two triangles sharing the diagonal from corner 0 to corner 2, so a region's four vertices must
// come in order round its outline.
constexpr uint16_t kQuadTriangles[6] = {0, 1, 2, 2, 3, 0};

}  // namespace

SkeletonNode* SkeletonNode::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return createWithData(SkeletonData::createFromFiles(jsonFile, atlasFile, scale));
}

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) {
    return createInitialised<SkeletonNode>([&](SkeletonNode& node) { return node.initWithData(data); });
}

bool SkeletonNode::init() { return initWithData(nullptr); }

bool SkeletonNode::initWithData(SkeletonData* data) {
    if (!Node::init()) return false;
    // Skeleton and state must be built from the same data, since timelines address bones and slots
    // by index.
    skeleton_ = Skeleton(data);
    state_ = AnimationState(data);
    scheduleUpdate();
    return true;
}

std::string SkeletonNode::getSourceFileName() const {
    return getSkeletonData() ? getSkeletonData()->getName() : std::string();
}

void SkeletonNode::reportUnknown(const char* kind, const std::string& name) {
    // A placeholder has none of the parts; the missing file was reported when it was read.
    if (getSkeletonData() && getSkeletonData()->isPlaceholder()) return;
    // insert reports true only for a new entry, so a lookup repeated every frame logs once per
    // node. The kind is part of the entry: a missing slot "hat" and a missing bone "hat" log one
    // line each.
    if (reported_.insert(std::string(kind) + "/" + name).second)
        Log::warning("skeleton", "%s: no %s \"%s\"", getSourceFileName().c_str(), kind, name.c_str());
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    return state_.setAnimation(track, name, loop);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    return state_.addAnimation(track, name, loop, delay);
}

// Returns the duration, not the animation. An animation of zero length also gives 0, so 0 does not
// prove that the name is unknown.
float SkeletonNode::findAnimation(const std::string& name) const {
    const Animation* animation = getSkeletonData() ? getSkeletonData()->findAnimation(name) : nullptr;
    return animation ? animation->getDuration() : 0.0f;
}

const std::vector<Animation>& SkeletonNode::getAnimations() const {
    // Static because the function returns a reference, which must stay valid after the call when
    // there is no data.
    static const std::vector<Animation> none;
    return getSkeletonData() ? getSkeletonData()->getAnimations() : none;
}

Slot* SkeletonNode::findSlot(const std::string& name) {
    Slot* slot = skeleton_.findSlot(name);
    if (!slot) reportUnknown("slot", name);
    return slot;
}

Bone* SkeletonNode::findBone(const std::string& name) {
    Bone* bone = skeleton_.findBone(name);
    if (!bone) reportUnknown("bone", name);
    return bone;
}

bool SkeletonNode::setSkin(const std::string& name) {
    if (skeleton_.setSkin(name)) return true;
    reportUnknown("skin", name);
    return false;
}

bool SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    if (skeleton_.setAttachment(slot, attachment)) return true;
    reportUnknown("slot or attachment", slot + "/" + attachment);
    return false;
}

// World transforms are derived from the bones' local pose, so they are recomputed here; otherwise
// a draw before the next update would still use the old ones. Tracks still playing are applied
// again at that update.
void SkeletonNode::setToSetupPose() {
    skeleton_.setToSetupPose();
    skeleton_.updateWorldTransform();
}

void SkeletonNode::setBonesToSetupPose() {
    skeleton_.setBonesToSetupPose();
    skeleton_.updateWorldTransform();
}

// Slots hold colour, attachment and deform offsets but no bone transform, so the world transforms
// stay valid.
void SkeletonNode::setSlotsToSetupPose() { skeleton_.setSlotsToSetupPose(); }

Rect SkeletonNode::getBoundingBox() const {
    return getNodeToParentTransform().apply(skeleton_.getBounds());
}

void SkeletonNode::update(float dt) {
    state_.update(dt);
    // Must come between the other two steps: it needs the advanced track times, and the world
    // transforms need the pose it writes.
    state_.apply(skeleton_);
    skeleton_.updateWorldTransform();
}

// The command points into vertices_ and indices_, which are cleared right after, so submit must
// have finished with them or copied them when it returns. With nothing gathered, no command is
// sent.
void SkeletonNode::flushBatch(Renderer& renderer) {
    if (!indices_.empty()) {
        DrawCommand command;
        command.texture = batchTexture_;
        command.blend = batchBlend_;
        command.vertices = vertices_.data();
        command.vertexCount = vertices_.size();
        command.indices = indices_.data();
        command.indexCount = indices_.size();
        renderer.submit(command);
    }
    vertices_.clear();
    indices_.clear();
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color3B& tint = getDisplayedColor();
    // Node tint and opacity are bytes and are scaled to 0..1 before the skeleton's colour
    // multiplies them: opacity 51 with skeleton alpha 0.5 gives 0.2 * 0.5 = 0.1.
    const Color4F nodeColor{tint.r / 255.0f * skeleton_.color.r, tint.g / 255.0f * skeleton_.color.g,
                            tint.b / 255.0f * skeleton_.color.b, getDisplayedOpacity() / 255.0f * skeleton_.color.a};
    for (int slotIndex : skeleton_.getDrawOrder()) {
        const Slot& slot = skeleton_.getSlots()[static_cast<std::size_t>(slotIndex)];
        const Attachment* attachment = slot.getAttachment();
        if (!attachment || attachment->type == AttachmentType::BoundingBox || !attachment->page) continue;
        if (!skeleton_.getBones()[static_cast<std::size_t>(slot.getBoneIndex())].active) continue;
        float alpha = nodeColor.a * slot.color.a * attachment->color.a;
        // With alpha 0 the premultiplied colour is 0 and all four blend modes leave the
        // destination as it was. Skipping here, before the batch test, also keeps a hidden slot
        // from splitting a batch.
        if (alpha <= 0.0f) continue;
        Texture2D* texture = attachment->page->texture.get();
        BlendFunc blend = blendFor(slot.data().blendMode);
        std::size_t floats = skeleton_.computeWorldVertices(slot, worldVertices_);
        // The world vertices are x, y pairs: a region's 8 floats make 4 vertices.
        std::size_t count = floats / 2;
        // Indices are 16 bits wide and count from the start of the batch, so a batch is sent
        // before it would pass 65535 vertices: 65533 gathered plus 4 more starts a new one.
        if (texture != batchTexture_ || blend != batchBlend_ || vertices_.size() + count > 0xFFFF) {
            flushBatch(renderer);
            batchTexture_ = texture;
            batchBlend_ = blend;
        }
        // Premultiplied: the vertex colour carries its alpha in its channels.
        Color4B color{toByte(nodeColor.r * slot.color.r * attachment->color.r * alpha),
                      toByte(nodeColor.g * slot.color.g * attachment->color.g * alpha),
                      toByte(nodeColor.b * slot.color.b * attachment->color.b * alpha), toByte(alpha)};
        // Whatever is not a region is cast to a mesh, here and for the triangles below, so a new
        // drawable attachment type needs its own branch in both places.
        const Tex2F* uvs = attachment->type == AttachmentType::Region
                               ? static_cast<const RegionAttachment*>(attachment)->uvs
                               : static_cast<const MeshAttachment*>(attachment)->uvs.data();
        // Offset that turns an attachment's own corner numbers into batch indices: with 12
        // vertices gathered, a quad adds 12, 13, 14, 14, 15, 12.
        auto first = static_cast<uint16_t>(vertices_.size());
        for (std::size_t i = 0; i < count; ++i)
            vertices_.push_back({nodeToWorld.apply(Vec2{worldVertices_[2 * i], worldVertices_[2 * i + 1]}), color, uvs[i]});
        if (attachment->type == AttachmentType::Region) {
            for (uint16_t corner : kQuadTriangles) indices_.push_back(static_cast<uint16_t>(first + corner));
        } else {
            for (uint16_t corner : static_cast<const MeshAttachment*>(attachment)->triangles)
                indices_.push_back(static_cast<uint16_t>(first + corner));
        }
    }
    // The last batch is still pending when the loop ends.
    flushBatch(renderer);
    // The pointer does not own the texture, so it is dropped rather than compared in the next
    // frame, when the texture may be gone.
    batchTexture_ = nullptr;
}

}  // namespace stage
