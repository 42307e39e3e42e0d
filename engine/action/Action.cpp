/*
 * Supplies the defaults subclasses build on: start and stop both bump the run count, and unless
 * isDone() is overridden, one step finishes the action.
 */
#include "engine/action/Action.h"

namespace stage {

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runCount_;
}

void Action::stop() {
    target_ = nullptr;
    ++runCount_;
}

void Action::update(float) {}

bool Action::isDone() const { return true; }

bool Action::stepAndCheckDone(float dt) {
    step(dt);
    return isDone();
}

Action* Action::clone() const { return nullptr; }

Action* Action::reverse() const { return nullptr; }

}  // namespace stage
