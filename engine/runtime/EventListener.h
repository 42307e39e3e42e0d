// The part every listener shares: registration with the dispatcher, the enabled switch, and the pause
// state it follows from its node.
#pragma once

#include "engine/base/Ref.h"

namespace stage {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return type_; }
    // A disabled listener receives nothing; disabling it during a touch ends that touch for it, even
    // when it is enabled again before the touch's next event.
    void setEnabled(bool enabled) {
        if (!enabled) ++interruptions_;
        enabled_ = enabled;
    }
    bool isEnabled() const { return enabled_; }
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    // The node whose draw order places this listener; nullptr for a fixed-priority listener.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    // Whether the handlers are set well enough to be worth calling.
    virtual bool checkAvailable() const = 0;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool paused_ = false;
    // Times it was switched off or paused, and that count when it claimed the touch that is down.
    unsigned interruptions_ = 0;
    unsigned interruptionsAtClaim_ = 0;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

}  // namespace stage
