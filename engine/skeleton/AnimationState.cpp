/*
 * Keeps one current entry per track, with later entries chained behind it through next_. update()
 * moves time on and starts queued entries; apply() then writes the pose. An entry that leaves
 * after being applied puts its animation in leaving_, and the next apply() resets what that
 * animation keyed before the tracks pose the skeleton again. Clearing a track bypasses this list.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace stage {

float TrackEntry::getAnimationTime() const {
    float duration = animation_->getDuration();
    if (!loop_) return std::min(trackTime_, duration);
    // A loop of 2 seconds at track time 5 plays at 1. A zero duration is handled apart because
    // fmod by 0 gives NaN.
    return duration > 0.0f ? std::fmod(trackTime_, duration) : 0.0f;
}

AnimationState::AnimationState(SkeletonData* data) : data_(data) {}

const Animation* AnimationState::findAnimation(int track, std::string_view name) const {
    const std::string& owner = data_ ? data_->getName() : std::string();
    if (track < 0 || track >= kMaxTracks) {
        Log::warning("skeleton", "%s: no track %d (0 to %d); nothing changed", owner.c_str(), track, kMaxTracks - 1);
        return nullptr;
    }
    const Animation* animation = data_ ? data_->findAnimation(name) : nullptr;
    // Reported once per skeleton file and name: scenes ask for the same one every frame. A skeleton
    // made without data has no file to blame.
    if (!animation && data_) Log::missingPart("animation", owner, std::string(name));
    return animation;
}

RefPtr<TrackEntry> AnimationState::newEntry(const Animation& animation, int track, bool loop, float delay) {
    RefPtr<TrackEntry> entry(new TrackEntry(data_.get(), animation, track, loop, delay));
    entry->release();  // the RefPtr holds the only reference
    // Growing may move the entries, so callers take their reference into tracks_ only after this
    // call.
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return entry;
}

void AnimationState::leave(TrackEntry& entry) {
    // An entry that was never applied wrote nothing, so there is nothing to reset.
    if (entry.applied_) leaving_.push_back(entry.animation_);
    entry.next_ = nullptr;
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = findAnimation(track, name);
    if (!animation) return nullptr;
    RefPtr<TrackEntry> entry = newEntry(*animation, track, loop, 0.0f);
    RefPtr<TrackEntry>& current = tracks_[static_cast<std::size_t>(track)];
    // This also cuts the old entry's queue off.
    if (current) leave(*current);
    current = entry;
    return entry.get();
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = findAnimation(track, name);
    if (!animation) return nullptr;
    RefPtr<TrackEntry> entry = newEntry(*animation, track, loop, std::max(delay, 0.0f));
    RefPtr<TrackEntry>& current = tracks_[static_cast<std::size_t>(track)];
    if (!current) {
        current = entry;
        return entry.get();
    }
    TrackEntry* last = current.get();
    while (last->next_) last = last->next_.get();
    // The start is worked out on the previous entry's clock. A loop of 2 seconds at time 5 ends
    // its cycle at 6, so a delay of -0.5 gives 5.5. A one-shot of 1 second already at time 3 gives
    // 3, so the new entry starts on the next update.
    if (delay <= 0.0f) {
        float duration = last->getDuration();
        if (duration <= 0.0f) delay = last->trackTime_;
        else if (last->loop_) delay += duration * (1.0f + std::floor(last->trackTime_ / duration));
        else delay += std::max(duration, last->trackTime_);
        entry->delay_ = std::max(delay, 0.0f);
    }
    last->next_ = entry;
    return entry.get();
}

void AnimationState::clearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < tracks_.size()) tracks_[static_cast<std::size_t>(track)] = nullptr;
}

void AnimationState::clearTracks() { tracks_.clear(); }

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].get();
}

void AnimationState::update(float dt) {
    float delta = dt * timeScale;
    for (std::size_t track = 0; track < tracks_.size(); ++track) {
        TrackEntry* entry = tracks_[track].get();
        if (!entry) continue;
        float trackDelta = delta;
        // A first entry added with a delay waits before it plays.
        if (entry->delay_ > 0.0f) {
            entry->delay_ -= trackDelta;
            if (entry->delay_ > 0.0f) continue;
            // Time beyond the delay is played at once: a delay of 0.3 with a step of 0.5 starts
            // the entry at 0.2.
            trackDelta = -entry->delay_;
            entry->delay_ = 0.0f;
        }
        advance(track, trackDelta);
    }
}

// Moves the track on by `delta`, starting queued entries whose time has come; the time left over when
// one starts is carried into it, so several can start in the same frame.
void AnimationState::advance(std::size_t track, float delta) {
    RefPtr<TrackEntry> entry = tracks_[track];
    float time = entry->trackTime_ + delta;
    while (entry->next_ && time >= entry->next_->delay_) {
        // Holds the next entry across leave(), which clears the link to it.
        RefPtr<TrackEntry> next = entry->next_;
        // Times become relative to the new entry: at 2.3 with a delay of 2, it starts at 0.3.
        time -= next->delay_;
        entry->trackTime_ = next->delay_;
        leave(*entry);
        next->delay_ = 0.0f;
        entry = next;
    }
    entry->trackTime_ = time;
    tracks_[track] = entry;
}

void AnimationState::apply(Skeleton& skeleton) {
    // Must come before the tracks are applied, or the reset would wipe values the current
    // animations have just written.
    for (const Animation* animation : leaving_) animation->resetKeyedToSetup(skeleton);
    leaving_.clear();
    for (std::size_t track = 0; track < tracks_.size(); ++track) {
        TrackEntry* entry = tracks_[track].get();
        // An entry still waiting out its delay does not touch the skeleton.
        if (!entry || entry->delay_ > 0.0f) continue;
        entry->animation_->apply(skeleton, entry->getAnimationTime(), track == 0);
        entry->applied_ = true;
    }
}

}  // namespace stage
