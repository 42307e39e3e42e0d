// The base of everything a node can run: started on a target, stepped once per frame by the
// ActionManager, stopped when done or when the target's actions are stopped.
#pragma once

#include "engine/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // Binds the action to its target and resets its progress; a subclass calls the base first.
    virtual void startWithTarget(Node* target);
    // Unbinds the action; a subclass calls the base last. Called exactly once per start.
    virtual void stop();
    // One frame of dt seconds.
    virtual void step(float dt) = 0;
    // The state at fraction t of the action (0 = start, 1 = end).
    virtual void update(float t);
    virtual bool isDone() const;
    // One frame as the manager runs it: step(dt), then isDone(). Interval and instant actions
    // answer both in one call, as they know when they are done.
    virtual bool stepAndCheckDone(float dt);

    // A fresh copy that can run on another node, or nullptr when the action cannot be copied.
    virtual Action* clone() const;
    // The action played backwards, or nullptr when it has no reverse.
    virtual Action* reverse() const;

    // The node the action runs on: set from start to stop, nullptr otherwise.
    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    // Changes at every start and stop. A composite action compares it around each call into a
    // child: a child's callback may stop (and even restart) the composite, which must then return.
    unsigned runCount() const { return runCount_; }

private:
    friend class ActionManager;
    // Declared in this order so that an interval action fits one cache line: the tag fills the
    // padding after Ref's count, the flags share a word.
    int tag_ = INVALID_TAG;

protected:
    Node* target_ = nullptr;

private:
    unsigned runCount_ = 0;
    // The manager's bookkeeping, kept here so that stepping touches nothing but the action.
    unsigned managerSlot_ = 0;
    bool heldByManager_ = false;
    bool pausedByManager_ = false;
};

}  // namespace stage
