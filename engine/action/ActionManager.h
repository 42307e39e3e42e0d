// Runs the actions of every node, once per frame. Pausing a target pauses the actions it has at that
// moment; actions added afterwards run unless added paused.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace stage {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and the target; starts the action on the target at once.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // One frame: steps every unpaused action; an action that finishes is stopped and removed in
    // the same frame. Actions may add or remove actions (of any node) while they run.
    void update(float dt);

private:
    struct Entry;
    struct TargetActions;
    std::unordered_map<const Node*, TargetActions*> targets_;
    std::vector<const Node*> order_;  // targets in the order they first got an action
    bool updating_ = false;
};

}  // namespace stage
