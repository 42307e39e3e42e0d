// Routes touches and keys to listeners: one touch at a time, front to back by the draw order of the
// listeners' nodes, with fixed-priority listeners before (negative) and after (positive) them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/runtime/EventListenerKeyboard.h"

namespace stage {

class Node;
class Touch;

class EventDispatcher {
public:
    enum class TouchPhase { Began, Moved, Ended, Cancelled };

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The listener (retained) hears events while its node runs and is not paused, in the node's
    // draw order. A listener is registered once; use clone() to listen on another node.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Lower priorities hear first; negative ones before every scene-graph listener, positive after.
    // Priority 0 belongs to the scene graph and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Safe from inside any handler, the listener's own included: it hears nothing more.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target);
    void removeAllEventListeners();
    // What the node has now; listeners added later start unpaused.
    void pauseEventListenersForTarget(Node* target);
    void resumeEventListenersForTarget(Node* target);

    // The global switch (the game's touch lock): while off no touch or key reaches any listener.
    // A touch that began before stays claimed and is heard again once the switch is back on.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Input, location in the design frame. A second finger while one is down is ignored.
    void dispatchTouch(TouchPhase phase, int id, const Vec2& location);
    void dispatchKey(KeyCode key, bool pressed);
    // The touch that is down, or nullptr.
    const Touch* activeTouch() const { return activeTouch_.get(); }
    // Ends the touch that is down, telling its listeners it was cancelled.
    void cancelActiveTouch();

    std::size_t listenerCount() const;
    // No listeners, no touch down, the switch on.
    void reset();

private:
    class DispatchScope;
    using ListenerList = std::vector<RefPtr<EventListener>>;

    void add(EventListener* listener, Node* node, int fixedPriority);
    void unregister(EventListener* listener);
    void sweepRemoved();
    // Listeners of one type in the order they hear events; those whose node is off stage are left out.
    ListenerList orderedListeners(EventListener::Type type) const;
    bool deliverable(const EventListener* listener) const;
    void beginTouch(int id, const Vec2& location);
    void followTouch(TouchPhase phase, const Vec2& location);

    ListenerList listeners_;  // in order of registration
    ListenerList claimers_;   // listeners that claimed the active touch, in the order they heard it
    RefPtr<Touch> activeTouch_;
    bool enabled_ = true;
    int dispatching_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace stage
