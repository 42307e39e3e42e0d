// One animation playing (or queued) on a track of an AnimationState.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"

namespace stage {

class TrackEntry : public Ref {
public:
    const Animation& getAnimation() const { return *animation_; }
    const std::string& getAnimationName() const { return animation_->getName(); }
    int getTrackIndex() const { return track_; }
    bool getLoop() const { return loop_; }
    // Seconds this entry has played; it keeps growing after a one-shot has finished.
    float getTrackTime() const { return trackTime_; }
    // Where in the animation the entry is: wrapped for a loop, held at the end for a one-shot.
    float getAnimationTime() const;
    float getDuration() const { return animation_->getDuration(); }
    // Seconds still to wait before it starts: for a queued entry, counted on the track time of the entry
    // before it.
    float getDelay() const { return delay_; }
    // Played to the end at least once (a loop completes after its first cycle).
    bool isComplete() const { return trackTime_ >= animation_->getDuration(); }
    // The entry queued behind this one, or nullptr.
    TrackEntry* getNext() const { return next_.get(); }

private:
    friend class AnimationState;
    TrackEntry(SkeletonData* data, const Animation& animation, int track, bool loop, float delay)
        : data_(data), animation_(&animation), track_(track), loop_(loop), delay_(delay) {}

    RefPtr<SkeletonData> data_;  // keeps the animation alive for holders of the entry
    const Animation* animation_;
    int track_ = 0;
    bool loop_ = false;
    float delay_ = 0.0f;
    float trackTime_ = 0.0f;
    bool applied_ = false;
    RefPtr<TrackEntry> next_;
};

}  // namespace stage
