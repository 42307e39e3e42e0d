// Plays animations on numbered tracks and poses a skeleton with them. Switching is instant (no mixing).
// A one-shot that has finished stays its track's current entry and holds its last pose; a track is
// empty only before anything was set on it or after it was cleared. Tracks apply in ascending order,
// so a higher track overrides what it keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

namespace stage {

class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(SkeletonData* data);

    // Makes the animation current at once, dropping the entry before it and everything queued. An
    // unknown name (or track) is logged, an unknown name reported missing (Log::missingPart), and
    // the track is left as it was; then nullptr.
    TrackEntry* setAnimation(int track, std::string_view name, bool loop);
    // Queues behind the last entry of the track; on an empty track it becomes current at once. With
    // delay <= 0 it starts when the entry before it ends (a loop: at the end of its current cycle),
    // shifted by delay; with delay > 0, that many seconds after the entry before it started.
    TrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay);
    // Empties the track; the skeleton keeps the pose it has.
    void clearTrack(int track);
    void clearTracks();
    TrackEntry* getCurrent(int track) const;

    void update(float dt);
    void apply(Skeleton& skeleton);

    float timeScale = 1.0f;

private:
    const Animation* findAnimation(int track, std::string_view name) const;
    RefPtr<TrackEntry> newEntry(const Animation& animation, int track, bool loop, float delay);
    void leave(TrackEntry& entry);
    void advance(std::size_t track, float delta);

    RefPtr<SkeletonData> data_;
    std::vector<RefPtr<TrackEntry>> tracks_;
    // Animations that left their track since the last apply; what they keyed goes back to the setup
    // pose before the tracks are applied again.
    std::vector<const Animation*> leaving_;
};

}  // namespace stage
