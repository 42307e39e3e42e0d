/*
 * Sets the vertical mirror flag to a fixed value in one update; no earlier state is kept, so the
 * reverse is simply the same action with the flag inverted.
 */
#include "engine/action/FlipY.h"

#include "engine/scene/Sprite.h"

namespace stage {

FlipY* FlipY::create(bool flipped) { return createAutoreleased<FlipY>(flipped); }

bool FlipY::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipped_);
}

FlipY* FlipY::clone() const { return create(flipped_); }

FlipY* FlipY::reverse() const { return create(!flipped_); }

}  // namespace stage
