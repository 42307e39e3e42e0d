/*
 * Keeps one clock for all rounds and derives from it which round is running and how far in it is.
 * Frames inside that round go straight to the inner action; the others go through advance, which
 * ends rounds and starts new ones until it has caught up. Calls into the inner action may stop
 * this repeat, so the run number taken on entry is compared again before the round state moves on.
 */
#include "engine/action/Repeat.h"

#include <cstdint>
#include <limits>

#include "engine/action/CompositeSteps.h"
#include "engine/scene/Node.h"

namespace stage {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    markComposite();
    inner_ = action;
    // Read once, so a later change to the inner action's duration does not move the round
    // boundaries.
    innerDuration_ = action->getDuration();
    times_ = times;
    // For ever is an infinite duration: a sequence never gets past it.
    return initWithDuration(isForever() ? std::numeric_limits<float>::infinity()
                                        : static_cast<float>(innerDuration_ * times));
}

bool Repeat::isForever() const { return times_ >= kRepeatForever; }

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    round_ = 0;
    roundStart_ = 0.0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        // Cleared before the call, so a stop that comes back here does not stop the inner action
        // twice.
        innerRunning_ = false;
        inner_->stop();
    }
    IntervalAction::stop();
}

void Repeat::update(float t) {
    // An endless repeat has an infinite duration, and a fraction of that is no usable time (0 ×
    // infinity is NaN).
    if (!isForever()) updateChildren(static_cast<double>(t) * getDuration());
}

bool Repeat::startRound(unsigned run) {
    if (innerRunning_) return true;
    // Set before the inner start, so a stop made during that start also reaches the inner action.
    innerRunning_ = true;
    roundUntil_ = roundStart_ + innerDuration_ - kTimeEpsilon;
    inner_->startWithTarget(target_);
    return run == runCount();
}

bool Repeat::runInstantRound(unsigned run) {
    if (!startRound(run)) return false;
    inner_->updateElapsed(0.0);
    if (run != runCount()) return false;
    innerRunning_ = false;
    inner_->stop();
    if (run != runCount()) return false;
    ++round_;
    return true;
}

void Repeat::step(float dt) { Repeat::updateChildren(advanceElapsed(dt)); }

bool Repeat::stepAndCheckDone(float dt) {
    Repeat::step(dt);
    return reachedEnd();
}

void Repeat::updateChildren(double seconds) {
    // Most frames fall inside the round that runs.
    if (innerRunning_ && seconds < roundUntil_) {
        inner_->updateElapsed(seconds - roundStart_);
        return;
    }
    advance(seconds);
}

void Repeat::advance(double seconds) {
    if (times_ == 0) return;
    const unsigned run = runCount();
    if (innerDuration_ == 0.0) {
        // Endless instant rounds are limited to one per call; otherwise this loop would never
        // finish.
        const uint64_t end = isForever() ? round_ + 1 : times_;
        while (round_ < end)
            if (!runInstantRound(run)) return;
        return;
    }
    // Rounds end while the time is past them; the last round also takes any overshoot of an easing.
    const uint64_t lastRound = isForever() ? UINT64_MAX : times_ - 1;
    if (!startRound(run)) return;
    while (round_ < lastRound && seconds >= roundUntil_) {
        // Each round gets its exact end even when a long frame spans several: with 0.5 s rounds,
        // 1.2 s ends rounds 0 and 1, then shows round 2 at 0.2 s.
        inner_->updateElapsed(innerDuration_);
        if (run != runCount()) return;
        innerRunning_ = false;
        inner_->stop();
        if (run != runCount()) return;
        ++round_;
        // Multiplied rather than summed, so rounding errors do not pile up over many rounds.
        roundStart_ = static_cast<double>(round_) * innerDuration_;
        if (!startRound(run)) return;
    }
    inner_->updateElapsed(composite::snapToEnd(seconds - roundStart_, innerDuration_));
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = inner_->reverse();
    return reversed ? create(reversed, times_) : nullptr;
}

}  // namespace stage
