/*
 * Holds the registered listeners and carries each touch or key to them. A key press, a key release
 * or a new touch gets its own sorted snapshot of the matching listeners, and each one is checked
 * again right before its handler runs, because an earlier handler may have changed it. Listeners
 * that claim a touch are remembered, and its later phases go to them without sorting anew. Removal
 * only marks a listener; the entry leaves the lists once no dispatch is running, so handlers may
 * add and remove freely.
 */
#include "engine/runtime/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace stage {

// Keeps removed listeners in the lists while a loop walks them; sweeps them when the last loop ends.
class EventDispatcher::DispatchScope {
public:
    // A count instead of a flag, because a handler may start another dispatch, such as a key
    // handler that cancels the touch. The count then goes 1, 2, 1, 0, and only the last step lets
    // the sweep work.
    explicit DispatchScope(EventDispatcher& dispatcher) : dispatcher_(dispatcher) { ++dispatcher_.dispatching_; }
    ~DispatchScope() {
        // Must fall before the sweep, which returns at once while the count is above zero.
        --dispatcher_.dispatching_;
        dispatcher_.sweepRemoved();
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    EventDispatcher& dispatcher_;
};

EventDispatcher::EventDispatcher() = default;

// Unregistering gives back every node's listener count and clears the node pointer in listeners
// that someone else still holds.
EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!node) {
        Log::warning("events", "scene-graph listener without a node ignored");
        return;
    }
    add(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (fixedPriority == 0) {
        Log::warning("events", "fixed priority 0 is the scene graph's; listener ignored");
        return;
    }
    add(listener, nullptr, fixedPriority);
}

void EventDispatcher::add(EventListener* listener, Node* node, int fixedPriority) {
    // Node, priority and pause state live in the listener itself, so a second registration would
    // overwrite the first and leave the old node's count too high.
    if (!listener || listener->registered_) {
        Log::warning("events", "listener missing or already registered; ignored");
        return;
    }
    listener->registered_ = true;
    listener->paused_ = false;
    listener->node_ = node;
    listener->fixedPriority_ = fixedPriority;
    // The count lets the per-target calls skip the list walk and tells orderedListeners which
    // nodes need a draw position.
    if (node) ++node->listenerCount_;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->registered_) return;
    unregister(listener);
    sweepRemoved();
}

// Only marks the listener, since callers are often walking listeners_ at this moment. Each caller
// must follow up with sweepRemoved. The node's count has to drop before node_ is cleared.
void EventDispatcher::unregister(EventListener* listener) {
    listener->registered_ = false;
    if (listener->node_) --listener->node_->listenerCount_;
    listener->node_ = nullptr;
    hasRemoved_ = true;
}

void EventDispatcher::removeEventListenersForTarget(Node* target) {
    if (!target) return;
    if (target->listenerCount_ > 0)
        for (auto& listener : listeners_)
            if (listener->registered_ && listener->node_ == target) unregister(listener.get());
    sweepRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& listener : listeners_)
        if (listener->registered_) unregister(listener.get());
    sweepRemoved();
}

void EventDispatcher::pauseEventListenersForTarget(Node* target) {
    if (!target) return;
    if (target->listenerCount_ > 0)
        for (auto& listener : listeners_)
            if (listener->node_ == target) {
                listener->paused_ = true;
                // Makes the pause outlast a quick resume. With a count of 3 at the claim, pausing
                // gives 4; even if resumed before the next move, 4 differs from 3 and followTouch
                // drops the claim.
                ++listener->interruptions_;
            }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target) {
    if (!target) return;
    if (target->listenerCount_ > 0)
        for (auto& listener : listeners_)
            if (listener->node_ == target) listener->paused_ = false;
}

void EventDispatcher::sweepRemoved() {
    if (dispatching_ > 0 || !hasRemoved_) return;
    hasRemoved_ = false;
    // Move the dead ones out first: their release may run destructors that call back in here.
    ListenerList removed;
    for (auto& listener : listeners_)
        if (!listener->registered_) removed.push_back(std::move(listener));
    // The entries moved out above are null now, which is how they are found.
    std::erase_if(listeners_, [](const RefPtr<EventListener>& listener) { return !listener; });
    // Also catches a listener that removed itself inside its own began handler and still returned
    // true.
    std::erase_if(claimers_, [](const RefPtr<EventListener>& listener) { return !listener->registered_; });
}

// Counts only registered listeners, because marked ones stay in the list during a dispatch.
std::size_t EventDispatcher::listenerCount() const {
    return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                  [](const auto& listener) { return listener->registered_; }));
}

void EventDispatcher::reset() {
    removeAllEventListeners();
    claimers_.clear();
    // Forgets the touch without telling anyone. A caller that wants its listeners to hear a cancel
    // must call cancelActiveTouch first.
    activeTouch_.reset();
    enabled_ = true;
}

bool EventDispatcher::deliverable(const EventListener* listener) const {
    return listener->registered_ && listener->enabled_ && !listener->paused_ &&
           (!listener->node_ || listener->node_->isRunning());
}

EventDispatcher::ListenerList EventDispatcher::orderedListeners(EventListener::Type type) const {
    ListenerList result;
    bool anySceneGraph = false;
    for (const auto& listener : listeners_)
        if (listener->registered_ && listener->type_ == type) {
            result.push_back(listener);
            anySceneGraph = anySceneGraph || listener->node_;
        }
    // Draw position of every node that has listeners, counted back to front over the running scene.
    std::unordered_map<const Node*, int> drawIndex;
    // The scene walk is skipped when fixed-priority listeners are the only ones of this type.
    if (anySceneGraph)
        if (Scene* scene = Director::getInstance()->getRunningScene()) {
            int next = 0;
            scene->forEachInDrawOrder([&](Node* node) {
                if (node->listenerCount_ > 0) drawIndex[node] = next;
                ++next;
            });
        }
    // Negative fixed priorities, then the scene graph front to back, then positive fixed priorities.
    auto rank = [&](const RefPtr<EventListener>& listener) -> std::pair<int, long> {
        // Priorities -5 and 3 with nodes drawn at 2 and 7 rank as {0,-5}, {2,3}, {1,-2} and
        // {1,-7}. The order heard is -5, node 7, node 2, then 3.
        if (!listener->node_) return {listener->fixedPriority_ < 0 ? 0 : 2, listener->fixedPriority_};
        return {1, -static_cast<long>(drawIndex.at(listener->node_))};
    };
    // Has to come before the sort: rank uses at(), which throws for a node that has no draw
    // position. Without a running scene this drops all scene-graph listeners.
    std::erase_if(result, [&](const RefPtr<EventListener>& listener) {
        return listener->node_ && !drawIndex.contains(listener->node_);
    });
    // Stable, so listeners of equal rank, such as two on one node, keep their order of
    // registration.
    std::stable_sort(result.begin(), result.end(),
                     [&](const auto& left, const auto& right) { return rank(left) < rank(right); });
    return result;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, const Vec2& location) {
    if (phase == TouchPhase::Began) {
        if (!activeTouch_) beginTouch(id, location);
        return;
    }
    // Drops the later phases of an ignored finger: while finger 0 is down, a move with id 1 ends
    // here.
    if (!activeTouch_ || activeTouch_->getID() != id) return;
    followTouch(phase, location);
}

void EventDispatcher::beginTouch(int id, const Vec2& location) {
    RefPtr<Touch> touch(new Touch());
    touch->release();  // the RefPtr holds the only reference
    touch->begin(id, location, Director::getInstance()->convertToUI(location));
    activeTouch_ = touch;
    claimers_.clear();
    // The touch is already recorded as down, so other fingers stay ignored, but it has no claimers
    // and nobody hears it even if the switch comes on midway.
    if (!enabled_) return;

    ListenerList ordered = orderedListeners(EventListener::Type::TouchOneByOne);
    DispatchScope scope(*this);
    Event event(Event::Type::Touch);
    for (auto& listener : ordered) {
        if (!deliverable(listener.get())) continue;
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!touchListener->onTouchBegan) continue;
        // The handler may remove the listener or take the node off stage, so the node is held
        // until the call is over.
        RefPtr<Node> keepNode(listener->node_);
        event.setCurrentTarget(listener->node_);
        // Switched off inside its own began counts as during the touch.
        unsigned interruptions = listener->interruptions_;
        bool claimed = touchListener->onTouchBegan(touch.get(), &event);
        if (claimed) {
            listener->interruptionsAtClaim_ = interruptions;
            claimers_.push_back(listener);
        }
        // A swallowing listener that returns false hides nothing. Stopping the event ends the walk
        // even without a claim.
        if ((claimed && touchListener->isSwallowTouches()) || event.isStopped()) break;
    }
}

void EventDispatcher::followTouch(TouchPhase phase, const Vec2& location) {
    // A reference of its own, as activeTouch_ is reset below before the handlers run.
    RefPtr<Touch> touch = activeTouch_;
    // Done even with the switch off, so the location is current when delivery resumes.
    touch->moveTo(location, Director::getInstance()->convertToUI(location));
    bool ends = phase != TouchPhase::Moved;
    // For a last phase the claimers are taken and the touch forgotten before any handler runs, so
    // a handler can begin a new touch or call cancelActiveTouch without ending this one twice. A
    // move works on a copy, because claimers_ may shrink during the loop.
    ListenerList hearing = ends ? std::move(claimers_) : claimers_;
    if (ends) {
        claimers_.clear();
        activeTouch_.reset();
    }
    if (!enabled_) return;

    DispatchScope scope(*this);
    Event event(Event::Type::Touch);
    for (auto& listener : hearing) {
        // Disabled, paused or removed since it claimed, if only for a while: the rest of this touch is
        // not its business.
        if (!deliverable(listener.get()) || listener->interruptions_ != listener->interruptionsAtClaim_) {
            // Gone for the rest of the touch, so resuming the listener does not bring it back.
            std::erase_if(claimers_, [&](const auto& claimer) { return claimer.get() == listener.get(); });
            continue;
        }
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        const auto& handler = phase == TouchPhase::Moved   ? touchListener->onTouchMoved
                              : phase == TouchPhase::Ended ? touchListener->onTouchEnded
                                                           : touchListener->onTouchCancelled;
        if (!handler) continue;
        RefPtr<Node> keepNode(listener->node_);
        event.setCurrentTarget(listener->node_);
        handler(touch.get(), &event);
        // Stops this phase only; the next phase builds a fresh Event.
        if (event.isStopped()) break;
    }
}

// Cancels at the last known location. Afterwards no touch is down, so a late move or end from the
// same finger is ignored by dispatchTouch.
void EventDispatcher::cancelActiveTouch() {
    if (activeTouch_) followTouch(TouchPhase::Cancelled, activeTouch_->getLocation());
}

// Keys have no claims: press and release are each sorted and delivered on their own, so a listener
// may hear a release without its press.
void EventDispatcher::dispatchKey(KeyCode key, bool pressed) {
    if (!enabled_) return;
    ListenerList ordered = orderedListeners(EventListener::Type::Keyboard);
    DispatchScope scope(*this);
    Event event(Event::Type::Keyboard);
    for (auto& listener : ordered) {
        if (!deliverable(listener.get())) continue;
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener.get());
        const auto& handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (!handler) continue;
        RefPtr<Node> keepNode(listener->node_);
        event.setCurrentTarget(listener->node_);
        handler(key, &event);
        if (event.isStopped()) break;
    }
}

}  // namespace stage
