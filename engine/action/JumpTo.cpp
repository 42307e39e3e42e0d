/*
 * Sets an absolute position on each update: a point on the line from the start, which is read when
 * the run begins, raised by the hop height. A shift made by something else during the run is
 * overwritten.
 */
#include "engine/action/JumpTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace stage {

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    if (!target_) return;
    // Here the line would give end_ and the hop 0, so the point is set without either sum.
    if (t == 1.0f) {
        target_->setPosition(end_);
        return;
    }
    const Vec2 ground = interpolate::between(start_, end_, t);
    target_->setPosition(ground.x, ground.y + interpolate::jumpHeight(height_, jumps_, t));
}

JumpTo* JumpTo::clone() const { return create(getDuration(), end_, height_, jumps_); }

}  // namespace stage
