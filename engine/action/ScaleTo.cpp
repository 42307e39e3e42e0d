/*
 * Keeps the end scale from init, reads the start scale when the action starts, and has update set
 * both axes in between.
 */
#include "engine/action/ScaleTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace stage {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

// Reading the start here rather than in init lets a clone or a second run begin from the scale the
// node has by then. ScaleBy calls this first, then overwrites the end.
void ScaleTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(interpolate::between(startX_, endX_, t), interpolate::between(startY_, endY_, t));
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), endX_, endY_); }

}  // namespace stage
