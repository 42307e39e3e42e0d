// A named set of timelines. Applying it at a time writes the keyed properties of a skeleton:
// bone values relative to the setup pose, colours and attachments absolutely.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace stage {

class Skeleton;

class Animation {
public:
    explicit Animation(std::string name) : name_(std::move(name)) {}
    // Keys nothing and lasts `duration` (a placeholder skeleton's animations).
    Animation(std::string name, float duration) : name_(std::move(name)), duration_(duration) {}

    const std::string& getName() const { return name_; }
    // The time of the last key of any timeline.
    float getDuration() const { return duration_; }

    // Poses at `time` (seconds, already wrapped or clamped by the caller). Before a timeline's first key
    // the property is set to the setup pose when `lowestTrack`, and left alone otherwise, so that a
    // higher track keys over what the tracks below it set.
    void apply(Skeleton& skeleton, float time, bool lowestTrack) const;
    // Puts every property this animation keys back to the setup pose (when it leaves its track).
    void resetKeyedToSetup(Skeleton& skeleton) const;

    std::vector<BoneTimeline> boneTimelines;
    std::vector<SlotColorTimeline> colorTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    std::vector<DeformTimeline> deformTimelines;
    std::vector<IkTimeline> ikTimelines;
    std::optional<DrawOrderTimeline> drawOrderTimeline;
    std::vector<EventKey> events;  // kept in time order; nothing fires them yet

    // Sets the duration from the key times; the reader calls it once all timelines are in.
    void computeDuration();

private:
    std::string name_;
    float duration_ = 0.0f;
};

}  // namespace stage
