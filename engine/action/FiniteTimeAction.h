// An action with a known duration in seconds: what sequences, spawns and repeats are made of.
#pragma once

#include <algorithm>

#include "engine/action/Action.h"

namespace stage {

class FiniteTimeAction : public Action {
public:
    // Times closer than this count as equal, so float rounding never pushes a step into the next
    // frame (a frame is 16 ms; this is 10 µs).
    static constexpr double kTimeEpsilon = 1e-5;

    float getDuration() const { return duration_; }
    void setDuration(float seconds) {
        duration_ = seconds;
        perSecond_ = seconds > 0.0f ? 1.0f / seconds : 0.0f;
    }

    // Puts the action in its state `seconds` after its start: update with the matching fraction,
    // exactly 1 at the duration, beyond 1 or below 0 only when an easing overshoots. Actions made
    // of other actions take the seconds themselves and hand exact times to their children.
    void updateElapsed(double seconds) {
        if (composite_) updateChildren(seconds);
        else update(fractionAt(seconds));
    }

    FiniteTimeAction* clone() const override;
    FiniteTimeAction* reverse() const override;

protected:
    FiniteTimeAction() = default;

    // For actions made of other actions: set once in the creation routine, then updateElapsed calls
    // updateChildren instead of update.
    void markComposite() { composite_ = true; }
    virtual void updateChildren(double seconds);

    float fractionAt(double seconds) const {
        const double duration = duration_;
        if (!(duration > 0.0) || seconds == duration) return 1.0f;
        const float t = static_cast<float>(seconds * perSecond_);
        // Before the end, t stays below 1: only the last call of a run is exactly 1.
        return seconds < duration ? std::min(t, kLastBelowOne) : t;
    }

private:
    static constexpr float kLastBelowOne = 0x1.fffffep-1f;

    float duration_ = 0.0f;
    float perSecond_ = 0.0f;  // 1 / duration: frames multiply rather than divide
    bool composite_ = false;
};

}  // namespace stage
