/*
 * Passes on a stored flag rather than toggling, so the reverse sets the opposite value, whatever
 * the sprite had before.
 */
#include "engine/action/FlipX.h"

#include "engine/scene/Sprite.h"

namespace stage {

FlipX* FlipX::create(bool flipped) { return createAutoreleased<FlipX>(flipped); }

bool FlipX::init(bool flipped) {
    flipped_ = flipped;
    return true;
}

void FlipX::update(float) {
    // The cast gives null for a null target as well, so this one test covers both cases.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}

FlipX* FlipX::clone() const { return create(flipped_); }

FlipX* FlipX::reverse() const { return create(!flipped_); }

}  // namespace stage
