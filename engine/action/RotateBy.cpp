/*
 * Notes the rotation when a run starts and sets that angle plus a share of the turn on each
 * update, so other rotations made meanwhile are overwritten.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace stage {

RotateBy* RotateBy::create(float duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees) {
    turn_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    // The sum is not wrapped here: from 350, a turn of 90 ends at 440.
    if (target_) target_->setRotation(start_ + turn_ * t);
}

RotateBy* RotateBy::clone() const { return create(getDuration(), turn_); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -turn_); }

}  // namespace stage
