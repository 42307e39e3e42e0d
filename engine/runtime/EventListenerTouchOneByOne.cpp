/*
 * Makes one-touch listeners and clones their handlers and swallow setting.
 */
#include "engine/runtime/EventListenerTouchOneByOne.h"

namespace stage {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    EventListenerTouchOneByOne* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    // Enabled state, node and priority are not copied, so the clone starts enabled and
    // unregistered.
    copy->swallowTouches_ = swallowTouches_;
    return copy;
}

}  // namespace stage
