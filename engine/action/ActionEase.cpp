/*
 * Forwards start, stop and each update to the wrapped action, handing it the curved time; the
 * wrapper takes its own duration from that action at init.
 */
#include "engine/action/ActionEase.h"

namespace stage {

bool ActionEase::init(IntervalAction* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    inner_->stop();
    IntervalAction::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

}  // namespace stage
