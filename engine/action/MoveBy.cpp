/*
 * Scales the delta by the fraction and passes on the whole offset so far, not the step since the
 * last frame.
 */
#include "engine/action/MoveBy.h"


namespace stage {

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    offset_.begin(*target);
}

void MoveBy::update(float t) {
    // With a delta of (100, 0), t = 0.25 passes (25, 0) and t = 1 passes the full delta.
    if (target_) offset_.place(*target_, delta_ * t);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

}  // namespace stage
