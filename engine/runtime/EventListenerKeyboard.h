// A listener for keys. Every listener in order hears each key unless one stops the event; the host
// turns the desktop's Escape into BACK, the phone's back key.
#pragma once

#include <functional>

#include "engine/runtime/EventListener.h"

namespace stage {

class Event;

enum class KeyCode { NONE, BACK, ESCAPE, MENU, ENTER, SPACE, BACKSPACE, TAB, LEFT, RIGHT, UP, DOWN };

class EventListenerKeyboard : public EventListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
    bool init() { return true; }
    EventListenerKeyboard* clone() const;

    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

    Handler onKeyPressed;
    Handler onKeyReleased;
};

}  // namespace stage
