// An action that runs over its duration. The base of the engine's timed actions and of the game's own.
//
// To write one: derive, call initWithDuration from your creation routine, and override
//   - startWithTarget(Node*): call IntervalAction::startWithTarget first, then read the target's
//     starting state;
//   - update(float t): set the target's state for fraction t. t runs from 0 to 1 and the last
//     call of a run is exactly 1 (also for a zero duration, which gets that single call);
//     easings may pass values slightly outside [0, 1];
//   - stop(), if the action holds something to release: do that, then call IntervalAction::stop.
// clone() and reverse() are optional (they return nullptr unless overridden).
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace stage {

class IntervalAction : public FiniteTimeAction {
public:
    // False for a duration that is not a number; a negative duration counts as 0.
    bool initWithDuration(float seconds);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Done when the duration is reached; final, so that stepAndCheckDone may answer it.
    bool isDone() const final;
    bool stepAndCheckDone(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed_); }

    IntervalAction* clone() const override;
    IntervalAction* reverse() const override;

protected:
    IntervalAction() = default;
    // Adds a frame to the elapsed time and returns the time to show: the duration once reached.
    double advanceElapsed(float dt) {
        elapsed_ += dt;
        return reachedEnd() ? static_cast<double>(getDuration()) : elapsed_;
    }

    // An endless action (a repeat for ever) has an infinite duration and never gets there.
    bool reachedEnd() const { return elapsed_ >= getDuration() - kTimeEpsilon; }

private:

    double elapsed_ = 0.0;  // double, so thousands of 1/60 s frames add up without drift
};

}  // namespace stage
