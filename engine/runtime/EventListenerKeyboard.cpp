/*
 * Makes keyboard listeners and copies both handlers into a fresh one, leaving registration, pause
 * and enabled state behind.
 */
#include "engine/runtime/EventListenerKeyboard.h"

namespace stage {

EventListenerKeyboard* EventListenerKeyboard::create() { return createAutoreleased<EventListenerKeyboard>(); }

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    EventListenerKeyboard* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

}  // namespace stage
