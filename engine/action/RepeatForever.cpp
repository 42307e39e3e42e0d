/*
 * Hands the endless count to Repeat, which does all the timing. Copies and reverses are built here
 * so that they keep this type, and are null when the inner action gives none.
 */
#include "engine/action/RepeatForever.h"

#include "engine/scene/Node.h"

namespace stage {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(FiniteTimeAction* action) { return Repeat::init(action, kRepeatForever); }

RepeatForever* RepeatForever::clone() const {
    FiniteTimeAction* copy = getInnerAction()->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* reversed = getInnerAction()->reverse();
    return reversed ? create(reversed) : nullptr;
}

}  // namespace stage
