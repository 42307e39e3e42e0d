/*
 * Keeps a table of retained steps with their start times in seconds and walks it with one cursor.
 * step, stepAndCheckDone and update all turn their input into elapsed seconds for updateChildren,
 * which feeds the running step directly or leaves it to advance to start, finish and change steps.
 * A call into a step can end the current run, so advance compares the run count before it goes on.
 */
#include "engine/action/Sequence.h"

#include <utility>

#include "engine/action/CompositeSteps.h"

namespace stage {

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& steps) {
    return createAutoreleased<Sequence>(steps);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& steps) {
    markComposite();
    steps_.reserve(steps.size());
    // Durations 0.5, 0 and 1 give starts 0, 0.5 and 0.5 and a total of 1.5.
    double start = 0.0;
    for (FiniteTimeAction* action : steps) {
        if (!action) continue;
        // Balanced by the release in the destructor.
        action->retain();
        const double duration = action->getDuration();
        steps_.push_back({action, start, duration});
        start += duration;
    }
    return initWithDuration(static_cast<float>(start));
}

Sequence::~Sequence() {
    for (Step& step : steps_) step.action->release();
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // No step starts here; the first update does that through advance.
    current_ = 0;
    running_ = nullptr;
}

void Sequence::stop() {
    // running_ is emptied before the call, so a stop that comes back in here from the step does
    // not stop it twice.
    if (FiniteTimeAction* step = std::exchange(running_, nullptr)) step->stop();
    IntervalAction::stop();
}

void Sequence::update(float t) { updateChildren(static_cast<double>(t) * getDuration()); }

void Sequence::step(float dt) { Sequence::updateChildren(advanceElapsed(dt)); }

bool Sequence::stepAndCheckDone(float dt) {
    Sequence::step(dt);
    return reachedEnd();
}

void Sequence::updateChildren(double seconds) {
    // Most frames fall inside the step that runs.
    if (running_ && seconds < runningUntil_) {
        running_->updateElapsed(seconds - runningStart_);
        return;
    }
    advance(seconds);
}

void Sequence::advance(double seconds) {
    // Any call into a step may stop this sequence (a callback removing the node); then return.
    const unsigned run = runCount();
    while (current_ < steps_.size()) {
        const Step& step = steps_[current_];
        if (!running_) {
            running_ = step.action;
            runningStart_ = step.start;
            runningUntil_ = step.start + step.duration - kTimeEpsilon;
            step.action->startWithTarget(target_);
            if (run != runCount()) return;
        }
        // With steps of 1 and 2 seconds, a call at 1.25 finishes the first and, on the next pass
        // of the loop, gives the second 0.25.
        const double local = seconds - step.start;
        const bool last = current_ + 1 == steps_.size();
        // The last step is only stopped with the sequence, so an easing may still overshoot it.
        const bool finished = step.duration == 0.0 || (!last && local >= step.duration - kTimeEpsilon);
        if (!finished) {
            step.action->updateElapsed(composite::snapToEnd(local, step.duration));
            return;
        }
        step.action->updateElapsed(step.duration);
        if (run != runCount()) return;
        // Cleared before the step is stopped, so a stop of the whole sequence from inside that
        // call leaves this step alone.
        running_ = nullptr;
        step.action->stop();
        if (run != runCount()) return;
        ++current_;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies = composite::cloneAll(composite::actionsOf(steps_));
    // No copies from a sequence that has steps counts as failure and gives nullptr; an empty
    // sequence clones to an empty one.
    return copies.empty() && !steps_.empty() ? nullptr : create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed = composite::reverseAll(composite::actionsOf(steps_));
    if (reversed.empty() && !steps_.empty()) return nullptr;
    // The order turns round as well: a, b becomes the reverse of b, then the reverse of a.
    return create(std::vector<FiniteTimeAction*>(reversed.rbegin(), reversed.rend()));
}

}  // namespace stage
