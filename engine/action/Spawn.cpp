/*
 * Starts its parts together and feeds them the same elapsed seconds, dropping shorter ones as
 * their time runs out. A part's running flag says whether it still has to be stopped, and is
 * cleared before that call. A call into a part can end the current run, so the start and update
 * loops compare the run count afterwards and leave when it has changed.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/action/CompositeSteps.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"

namespace stage {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& parts) { return createAutoreleased<Spawn>(parts); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& parts) {
    markComposite();
    parts_.reserve(parts.size());
    // Parts of 1, 3 and 2 seconds give a spawn of 3; with no parts it stays 0.
    double longest = 0.0;
    for (FiniteTimeAction* action : parts) {
        if (!action) continue;
        action->retain();
        parts_.push_back({action, action->getDuration(), false});
        longest = std::max(longest, static_cast<double>(action->getDuration()));
    }
    return initWithDuration(static_cast<float>(longest));
}

Spawn::~Spawn() {
    for (Part& part : parts_) part.action->release();
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    const unsigned run = runCount();
    for (Part& part : parts_) {
        // Set before the call, so if the part stops the spawn while starting, stop reaches this
        // part too.
        part.running = true;
        part.action->startWithTarget(target);
        if (run != runCount()) return;
    }
}

void Spawn::stop() {
    for (Part& part : parts_) {
        if (!part.running) continue;
        // Cleared first, so a nested stop coming from the part's own stop passes over it.
        part.running = false;
        part.action->stop();
    }
    IntervalAction::stop();
}

void Spawn::update(float t) { updateChildren(static_cast<double>(t) * getDuration()); }

void Spawn::updateChildren(double seconds) {
    const unsigned run = runCount();
    const double longest = getDuration();
    for (Part& part : parts_) {
        if (!part.running) continue;
        // The longest parts are only stopped with the spawn, so an easing may still overshoot them.
        const bool finished =
            part.duration == 0.0 || (part.duration < longest && seconds >= part.duration - kTimeEpsilon);
        if (!finished) {
            part.action->updateElapsed(composite::snapToEnd(seconds, part.duration));
            if (run != runCount()) return;
            continue;
        }
        // A late frame still ends on the part's full duration: in a 3-second spawn, a 1-second
        // part reached at 1.2 is given 1 and then stopped.
        part.action->updateElapsed(part.duration);
        if (run != runCount()) return;
        part.running = false;
        part.action->stop();
        if (run != runCount()) return;
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies = composite::cloneAll(composite::actionsOf(parts_));
    // An empty result from a spawn that has parts is treated as a failed copy and passed on as
    // nullptr, not as an empty spawn.
    return copies.empty() && !parts_.empty() ? nullptr : create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed = composite::reverseAll(composite::actionsOf(parts_));
    if (reversed.empty() && !parts_.empty()) return nullptr;
    // Played backwards, a shorter part ends with the spawn instead of starting with it.
    for (FiniteTimeAction*& part : reversed) {
        // In a 3-second spawn a 1-second part gets a delay of 2 in front; the longest part has a
        // wait of 0 and stays as it is.
        const float wait = getDuration() - part->getDuration();
        if (wait > 0.0f) part = Sequence::create(DelayTime::create(wait), part);
    }
    return create(reversed);
}

}  // namespace stage
