/*
 * Reads the start colour from the node when the action starts and interpolates each channel
 * separately towards the fixed end colour. Since the start is read anew, a clone or a second run
 * begins from whatever colour the node has then.
 */
#include "engine/action/TintTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace stage {

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color) { return createAutoreleased<TintTo>(duration, color); }

bool TintTo::init(float duration, const Color3B& color) {
    to_ = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor({interpolate::channel(from_.r, to_.r, t), interpolate::channel(from_.g, to_.g, t),
                       interpolate::channel(from_.b, to_.b, t)});
}

TintTo* TintTo::clone() const { return create(getDuration(), to_); }

}  // namespace stage
