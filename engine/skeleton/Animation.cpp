/*
 * Poses a skeleton by sampling keyed timelines at one time, and puts the keyed properties back to
 * the setup pose. Each kind of timeline has its own apply function, which finds the key at or
 * before the time and writes the result straight into the skeleton's bones, slots, IK poses or
 * draw order. Before the first key, the lowest track writes the setup value, while higher tracks
 * write nothing. Animation::apply runs the kinds in a fixed order, attachments ahead of deforms.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Angle.h"
#include "engine/skeleton/Skeleton.h"

namespace stage {

namespace {

// Key values around `time` and the progress between them; nullptr `from` before the first key.
struct Sample {
    const float* from = nullptr;
    const float* to = nullptr;
    float progress = 0.0f;
    int key = -1;
    // Needs a non-null `from`, so callers test that first. From 10 to 20 at progress 0.25 this
    // gives 12.5.
    float lerp(int channel) const { return from[channel] + (to[channel] - from[channel]) * progress; }
};

// Inlined into every timeline's apply: posing samples each timeline of each skeleton every frame,
// and a call (with the result through memory) costs as much as the sampling.
[[gnu::always_inline]] inline Sample sample(const KeyFrames& keys, float time) {
    int key = keys.keyAt(time);
    if (key < 0) return {};
    Sample s;
    s.key = key;
    s.from = keys.valuesOf(key);
    // On the last key both ends point at the same values and progress is 0. The last pose is
    // therefore held and no key past the end is read.
    bool last = static_cast<std::size_t>(key) + 1 >= keys.size();
    s.to = last ? s.from : keys.valuesOf(key + 1);
    s.progress = last ? 0.0f : keys.progress(key, time);
    return s;
}

void resetBoneProperty(Bone& bone, BoneTimeline::Property property) {
    const BoneData& setup = bone.data();
    switch (property) {
        case BoneTimeline::Property::Rotate: bone.rotation = setup.rotation; break;
        case BoneTimeline::Property::Translate: bone.x = setup.x; bone.y = setup.y; break;
        case BoneTimeline::Property::Scale: bone.scaleX = setup.scaleX; bone.scaleY = setup.scaleY; break;
        case BoneTimeline::Property::Shear: bone.shearX = setup.shearX; bone.shearY = setup.shearY; break;
    }
}

void applyBoneTimeline(const BoneTimeline& timeline, Skeleton& skeleton, float time, bool lowestTrack) {
    Bone& bone = skeleton.getBones()[static_cast<std::size_t>(timeline.bone)];
    // An inactive bone is left untouched, even before the first key on the lowest track.
    if (!bone.active) return;
    Sample s = sample(timeline.keys, time);
    if (!s.from) {
        if (lowestTrack) resetBoneProperty(bone, timeline.property);
        return;
    }
    const BoneData& setup = bone.data();
    switch (timeline.property) {
        case BoneTimeline::Property::Rotate:
            // Keys are offsets from the setup rotation, blended along the shorter way round. From
            // 170 to -170 the difference of -340 becomes 20, so halfway the offset is 180 rather
            // than 0.
            bone.rotation = setup.rotation + s.from[0] + shortestArc(s.to[0] - s.from[0]) * s.progress;
            break;
        case BoneTimeline::Property::Translate:
            bone.x = setup.x + s.lerp(0);
            bone.y = setup.y + s.lerp(1);
            break;
        case BoneTimeline::Property::Scale:
            // Scale keys multiply the setup scale where the other properties add to theirs: a
            // setup of 2 with a key of 1.5 gives 3, and a key of 1 changes nothing.
            bone.scaleX = setup.scaleX * s.lerp(0);
            bone.scaleY = setup.scaleY * s.lerp(1);
            break;
        case BoneTimeline::Property::Shear:
            bone.shearX = setup.shearX + s.lerp(0);
            bone.shearY = setup.shearY + s.lerp(1);
            break;
    }
}

void applyColorTimeline(const SlotColorTimeline& timeline, Skeleton& skeleton, float time, bool lowestTrack) {
    Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(timeline.slot)];
    Sample s = sample(timeline.keys, time);
    if (!s.from) {
        if (lowestTrack) Skeleton::setSlotColorToSetup(slot);
        return;
    }
    slot.color = {s.lerp(0), s.lerp(1), s.lerp(2), s.lerp(3)};
    // Two-colour keys carry seven channels, the last three for the dark colour, whose alpha is
    // fixed at 1. Without twoColor the dark colour is left as it is, since channels 4 to 6 are not
    // read.
    if (timeline.twoColor) slot.darkColor = {s.lerp(4), s.lerp(5), s.lerp(6), 1.0f};
}

void applyAttachmentTimeline(const AttachmentTimeline& timeline, Skeleton& skeleton, float time, bool lowestTrack) {
    Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(timeline.slot)];
    // Finds the first key strictly later than `time`, so the one before it is in force. With keys
    // at 0 and 0.5, a time of 0.5 already uses the second. An empty list counts as being before
    // the first key.
    auto after = std::upper_bound(timeline.times.begin(), timeline.times.end(), time);
    if (after == timeline.times.begin()) {
        if (lowestTrack) skeleton.setSlotAttachmentToSetup(slot);
        return;
    }
    const std::string& key = timeline.names[static_cast<std::size_t>(after - timeline.times.begin() - 1)];
    // An empty name is a key that hides the slot's attachment, so no lookup is made for it.
    slot.setAttachment(key.empty() ? nullptr : skeleton.getAttachment(timeline.slot, key), key);
}

bool showsDeformOf(const Slot& slot, const VertexAttachment* source) {
    const Attachment* shown = slot.getAttachment();
    // Regions must be ruled out before the cast below, which treats the other types as vertex
    // attachments.
    if (!shown || shown->type == AttachmentType::Region) return false;
    // Compares the deform source rather than the attachment itself, so different attachments
    // naming the same source share its deform keys.
    return static_cast<const VertexAttachment*>(shown)->deformSource == source;
}

void applyDeformTimeline(const DeformTimeline& timeline, Skeleton& skeleton, float time, bool lowestTrack) {
    Slot& slot = skeleton.getSlots()[static_cast<std::size_t>(timeline.slot)];
    // The slot may be showing something else by now, and these offsets belong to one source's
    // vertices. Writing them anyway would bend the wrong shape.
    if (!showsDeformOf(slot, timeline.attachment)) return;
    Sample s = sample(timeline.keys, time);
    if (!s.from) {
        if (lowestTrack) slot.deform.clear();
        return;
    }
    std::size_t length = static_cast<std::size_t>(timeline.keys.stride);
    // The stride is the number of values per key, so the deform ends up with exactly one value per
    // channel.
    slot.deform.resize(length);
    for (std::size_t i = 0; i < length; ++i) slot.deform[i] = s.lerp(static_cast<int>(i));
}

void applyIkTimeline(const IkTimeline& timeline, Skeleton& skeleton, float time, bool lowestTrack) {
    Sample s = sample(timeline.keys, time);
    if (!s.from) {
        if (lowestTrack) skeleton.setIkToSetup(timeline.constraint);
        return;
    }
    Skeleton::IkPose& pose = skeleton.getIkPoses()[static_cast<std::size_t>(timeline.constraint)];
    pose.mix = s.lerp(0);
    pose.softness = s.lerp(1);
    // A bend direction has no halfway value, so it is taken from the key in force and changes only
    // when the next key is reached.
    pose.bendPositive = timeline.bendPositive[static_cast<std::size_t>(s.key)] != 0;
}

void applyDrawOrder(const DrawOrderTimeline& timeline, Skeleton& skeleton, float time, bool lowestTrack) {
    auto after = std::upper_bound(timeline.times.begin(), timeline.times.end(), time);
    const std::vector<int>* keyed = nullptr;
    if (after != timeline.times.begin()) keyed = &timeline.orders[static_cast<std::size_t>(after - timeline.times.begin() - 1)];
    else if (!lowestTrack) return;
    // An empty order is a key that means the setup order. The lowest track before its first key
    // ends up in the same branch, with `keyed` still null.
    if (keyed && !keyed->empty()) skeleton.getDrawOrder() = *keyed;
    else skeleton.setDrawOrderToSetup();
}

float lastKey(const std::vector<float>& times) { return times.empty() ? 0.0f : times.back(); }

}  // namespace

void Animation::apply(Skeleton& skeleton, float time, bool lowestTrack) const {
    for (const BoneTimeline& timeline : boneTimelines) applyBoneTimeline(timeline, skeleton, time, lowestTrack);
    for (const SlotColorTimeline& timeline : colorTimelines) applyColorTimeline(timeline, skeleton, time, lowestTrack);
    for (const AttachmentTimeline& timeline : attachmentTimelines)
        applyAttachmentTimeline(timeline, skeleton, time, lowestTrack);
    // After the attachments, so that a mesh shown by this very key gets its deform.
    for (const DeformTimeline& timeline : deformTimelines) applyDeformTimeline(timeline, skeleton, time, lowestTrack);
    for (const IkTimeline& timeline : ikTimelines) applyIkTimeline(timeline, skeleton, time, lowestTrack);
    if (drawOrderTimeline) applyDrawOrder(*drawOrderTimeline, skeleton, time, lowestTrack);
}

// Works without a time, so it also resets properties whose first key was never reached. It
// overwrites what other animations wrote to the same properties, so it has to run before the
// remaining tracks are applied, as AnimationState::apply does.
void Animation::resetKeyedToSetup(Skeleton& skeleton) const {
    for (const BoneTimeline& timeline : boneTimelines)
        resetBoneProperty(skeleton.getBones()[static_cast<std::size_t>(timeline.bone)], timeline.property);
    for (const SlotColorTimeline& timeline : colorTimelines)
        Skeleton::setSlotColorToSetup(skeleton.getSlots()[static_cast<std::size_t>(timeline.slot)]);
    for (const AttachmentTimeline& timeline : attachmentTimelines)
        skeleton.setSlotAttachmentToSetup(skeleton.getSlots()[static_cast<std::size_t>(timeline.slot)]);
    for (const DeformTimeline& timeline : deformTimelines)
        skeleton.getSlots()[static_cast<std::size_t>(timeline.slot)].deform.clear();
    for (const IkTimeline& timeline : ikTimelines) skeleton.setIkToSetup(timeline.constraint);
    if (drawOrderTimeline) skeleton.setDrawOrderToSetup();
}

// Starts from 0 and replaces the stored duration, so calling it on an animation that was given a
// duration but no keys would set that to 0.
void Animation::computeDuration() {
    float duration = 0.0f;
    for (const BoneTimeline& timeline : boneTimelines) duration = std::max(duration, timeline.keys.lastTime());
    for (const SlotColorTimeline& timeline : colorTimelines) duration = std::max(duration, timeline.keys.lastTime());
    for (const AttachmentTimeline& timeline : attachmentTimelines) duration = std::max(duration, lastKey(timeline.times));
    for (const DeformTimeline& timeline : deformTimelines) duration = std::max(duration, timeline.keys.lastTime());
    for (const IkTimeline& timeline : ikTimelines) duration = std::max(duration, timeline.keys.lastTime());
    if (drawOrderTimeline) duration = std::max(duration, lastKey(drawOrderTimeline->times));
    // Event times count too, so an event after the last pose key lengthens the animation.
    for (const EventKey& event : events) duration = std::max(duration, event.time);
    duration_ = duration;
}

}  // namespace stage
