/*
 * Follows a curve given in absolute points by shifting it at start so that the node's position is
 * its origin, then adding that position back at each update. The position is set outright, which
 * overwrites other moves of the node.
 */
#include "engine/action/BezierTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace stage {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

bool BezierTo::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    start_ = target->getPosition();
    relative_ = {config_.controlPoint1 - start_, config_.controlPoint2 - start_, config_.endPosition - start_};
}

void BezierTo::update(float t) {
    if (!target_) return;
    // Adding the start back to (end - start) can round, so the end uses the given point.
    target_->setPosition(t == 1.0f ? config_.endPosition
                                   : start_ + interpolate::bezier(relative_.controlPoint1, relative_.controlPoint2,
                                                                  relative_.endPosition, t));
}

BezierTo* BezierTo::clone() const { return create(getDuration(), config_); }

}  // namespace stage
