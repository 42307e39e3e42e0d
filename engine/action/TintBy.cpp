/*
 * Computes each frame from the colour read at the start, not from the last one shown, so
 * truncation and wrapping do not build up. Negated deltas lead back to the first colour because
 * the wrap works modulo 256.
 */
#include "engine/action/TintBy.h"

#include "engine/scene/Node.h"

namespace stage {

namespace {
uint8_t shifted(uint8_t from, int16_t delta, float t) {
    const int offset = t == 1.0f ? delta : static_cast<int>(static_cast<float>(delta) * t);
    // From 255 with delta 100, t = 0.5 gives 305, stored as 49, and t = 1 gives 99. Negative sums
    // wrap too: -1 becomes 255.
    return static_cast<uint8_t>((from + offset) & 0xFF);
}
}  // namespace

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    deltaRed_ = deltaRed;
    deltaGreen_ = deltaGreen;
    deltaBlue_ = deltaBlue;
    return initWithDuration(duration);
}

void TintBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    target_->setColor(
        {shifted(from_.r, deltaRed_, t), shifted(from_.g, deltaGreen_, t), shifted(from_.b, deltaBlue_, t)});
}

TintBy* TintBy::clone() const { return create(getDuration(), deltaRed_, deltaGreen_, deltaBlue_); }

TintBy* TintBy::reverse() const {
    return create(getDuration(), static_cast<int16_t>(-deltaRed_), static_cast<int16_t>(-deltaGreen_),
                  static_cast<int16_t>(-deltaBlue_));
}

}  // namespace stage
