/*
 * Turns the fraction into a total offset, a straight share of the delta plus the hop height, and
 * hands it to the stacked offset that was begun with the run.
 */
#include "engine/action/JumpBy.h"

#include "engine/action/Interpolate.h"

namespace stage {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, const Vec2& delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    offset_.begin(*target);
}

void JumpBy::update(float t) {
    if (!target_) return;
    // Halfway through one jump of height 40 over (100, 0), the offset is (50, 40).
    offset_.place(*target_, Vec2{delta_.x * t, delta_.y * t + interpolate::jumpHeight(height_, jumps_, t)});
}

JumpBy* JumpBy::clone() const { return create(getDuration(), delta_, height_, jumps_); }

// Only the delta is negated; the hops keep their height and direction.
JumpBy* JumpBy::reverse() const { return create(getDuration(), -delta_, height_, jumps_); }

}  // namespace stage
