// Runs the actions of every node, once per frame. Pausing a target pauses the actions it has at that
// moment; actions added afterwards run unless added paused.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace stage {

class Action;
class Node;
class Ref;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and the target; starts the action on the target at once. An action that
    // is already running (here, on any node) is not added again.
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

    // One frame: steps every unpaused action in the order the actions were added; an action that
    // finishes is stopped and removed in the same frame. Actions may add or remove actions (of any
    // node) while they run; one added during the frame starts counting in the next, so that it
    // runs in step with the step that added it (which ends on a frame of its own).
    void update(float dt);

private:
    struct TargetActions {
        Node* target = nullptr;        // retained while it has actions
        std::vector<Action*> actions;  // retained, in the order they were added
    };
    struct Slot {
        Action* action = nullptr;  // nullptr once removed, until compact()
        Node* target = nullptr;
    };

    TargetActions* find(const Node* target);
    const TargetActions* find(const Node* target) const;
    // Takes one action out and stops it; forgets the target when it has none left.
    void removeAt(TargetActions& actions, std::size_t index);
    void removeRunning(Action* action, Node* target);
    // Inside update, nothing is released until the frame's actions have all run.
    void releaseLater(Ref* object);
    void compact();
    void releasePending();

    std::unordered_map<const Node*, TargetActions> targets_;
    // Every held action, in the order it was added: what a frame walks, front to back, with no
    // lookups (each action knows its slot).
    std::vector<Slot> running_;
    std::vector<Ref*> releases_;
    bool updating_ = false;
    bool needsCompaction_ = false;
};

}  // namespace stage
