/*
 * Fixes the signed turn when the action starts, from the angle the node has then; update adds a
 * share of it to that angle.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace stage {

RotateTo* RotateTo::create(float duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference of -340 becomes a turn of +20.
    turn_ = std::remainder(end_ - start_, 360.0f);  // within ±180°
}

void RotateTo::update(float t) {
    // 350 plus 20 would end on 370, so t = 1 sets end_ itself.
    if (target_) target_->setRotation(t == 1.0f ? end_ : start_ + turn_ * t);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), end_); }

}  // namespace stage
