#include "engine/action/BezierBy.h"

#include "engine/action/Interpolate.h"

namespace stage {

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    config_ = config;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    offset_.begin(*target);
}

void BezierBy::update(float t) {
    if (!target_) return;
    offset_.place(*target_, interpolate::bezier(config_.controlPoint1, config_.controlPoint2, config_.endPosition, t));
}

BezierBy* BezierBy::clone() const { return create(getDuration(), config_); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end: the control points swap and everything is seen from the end.
    const Vec2 back = -config_.endPosition;
    return create(getDuration(), {config_.controlPoint2 + back, config_.controlPoint1 + back, back});
}

}  // namespace stage
