// A listener for one touch at a time: began claims the touch by returning true, and only a claiming
// listener hears that touch move and end. A swallowing listener that claims hides it from the
// listeners behind.
#pragma once

#include <functional>

#include "engine/runtime/EventListener.h"

namespace stage {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganHandler = std::function<bool(Touch*, Event*)>;
    using Handler = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool init() { return true; }
    // A fresh, unregistered listener with the same handlers and swallow setting.
    EventListenerTouchOneByOne* clone() const;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    BeganHandler onTouchBegan;
    Handler onTouchMoved;
    Handler onTouchEnded;
    Handler onTouchCancelled;

private:
    bool swallowTouches_ = false;
};

}  // namespace stage
