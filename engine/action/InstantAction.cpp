/*
 * Ignores the frame time: a step is one update at fraction 1, and the action counts as done even
 * before it has stepped.
 */
#include "engine/action/InstantAction.h"

namespace stage {

void InstantAction::step(float) { update(1.0f); }

bool InstantAction::isDone() const { return true; }

bool InstantAction::stepAndCheckDone(float dt) {
    step(dt);
    return true;
}

InstantAction* InstantAction::clone() const { return nullptr; }

InstantAction* InstantAction::reverse() const { return nullptr; }

}  // namespace stage
