/*
 * Sets the stored position in one update without noting the old one; the inherited reverse gives
 * nullptr.
 */
#include "engine/action/Place.h"

#include "engine/scene/Node.h"

namespace stage {

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

}  // namespace stage
