/*
 * Reuses ScaleTo's interpolation by turning the factors into an end scale each time the action
 * starts.
 */
#include "engine/action/ScaleBy.h"

namespace stage {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return createAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    factorX_ = factorX;
    factorY_ = factorY;
    return ScaleTo::init(duration, factorX, factorY);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Replaces the factors that init left in endX_ and endY_. It has to follow
    // ScaleTo::startWithTarget, which reads startX_ and startY_: from 2 with factor 1.5 the end is
    // 3.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), factorX_, factorY_); }

ScaleBy* ScaleBy::reverse() const { return create(getDuration(), 1.0f / factorX_, 1.0f / factorY_); }

}  // namespace stage
