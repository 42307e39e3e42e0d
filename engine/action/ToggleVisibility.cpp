/*
 * Inverts the flag the node has at each update, so two updates cancel out. That is why the reverse
 * is simply another toggle.
 */
#include "engine/action/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace stage {

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

InstantAction* ToggleVisibility::reverse() const { return ToggleVisibility::create(); }

}  // namespace stage
