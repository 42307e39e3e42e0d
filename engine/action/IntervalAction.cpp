/*
 * Keeps the clock of a timed run: starting resets it, each step adds the frame time and updates
 * with the capped result, and the end is tested on that same clock.
 */
#include "engine/action/IntervalAction.h"

#include <cmath>

namespace stage {

bool IntervalAction::initWithDuration(float seconds) {
    // NaN fails the comparison below and would quietly become a duration of 0, so it is refused
    // first.
    if (std::isnan(seconds)) return false;
    setDuration(seconds > 0.0f ? seconds : 0.0f);
    return true;
}

void IntervalAction::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
}

void IntervalAction::step(float dt) { updateElapsed(advanceElapsed(dt)); }

bool IntervalAction::isDone() const { return reachedEnd(); }

bool IntervalAction::stepAndCheckDone(float dt) {
    step(dt);
    return reachedEnd();
}

IntervalAction* IntervalAction::clone() const { return nullptr; }

IntervalAction* IntervalAction::reverse() const { return nullptr; }

}  // namespace stage
