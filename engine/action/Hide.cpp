/*
 * Turns visibility off without noting what it was; the reverse is a new Show action, not a
 * restore.
 */
#include "engine/action/Hide.h"

#include "engine/action/Show.h"
#include "engine/scene/Node.h"

namespace stage {

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

InstantAction* Hide::reverse() const { return Show::create(); }

}  // namespace stage
