/*
 * Sets absolute positions between a start point read when the run begins and the stored end, so
 * shifts made by others meanwhile are overwritten. It overrides no reverse, so the inherited one
 * gives nullptr.
 */
#include "engine/action/MoveTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace stage {

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(interpolate::between(start_, end_, t));
}

MoveTo* MoveTo::clone() const { return create(getDuration(), end_); }

}  // namespace stage
