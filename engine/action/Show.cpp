/*
 * Sets the node visible whatever t is passed; its reverse is a Hide, so playing it backwards hides
 * the node.
 */
#include "engine/action/Show.h"

#include "engine/action/Hide.h"
#include "engine/scene/Node.h"

namespace stage {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

InstantAction* Show::reverse() const { return Hide::create(); }

}  // namespace stage
