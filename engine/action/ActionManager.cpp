/*
 * Keeps each running action in two places: a per-target list, which serves lookups, and one flat
 * array of slots, which a frame walks. An added action goes into both and remembers its slot.
 * Removal takes it out of the list but only blanks the slot, so indices stay valid until compact()
 * closes the gaps. During update() releases are queued too, and are carried out once the walk is
 * over. The removal paths finish their bookkeeping before calling stop(), because that call may
 * come back into the manager.
 */
#include "engine/action/ActionManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace stage {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    releasePending();
}

ActionManager::TargetActions* ActionManager::find(const Node* target) {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

const ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : &it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->heldByManager_) {
        Log::warning("action", "an action that is already running was run again; ignored");
        return;
    }
    // Creates an empty entry for a node not seen yet; its null target marks it as new, so a node
    // with three actions is retained once, not three times.
    TargetActions& actions = targets_[target];
    if (!actions.target) {
        actions.target = target;
        target->retain();
    }
    action->retain();
    action->heldByManager_ = true;
    action->pausedByManager_ = paused;
    action->managerSlot_ = static_cast<unsigned>(running_.size());
    running_.push_back({action, target});
    actions.actions.push_back(action);
    // Comes last, with the bookkeeping complete: starting may call back into the manager, and
    // nothing after it touches `actions`, whose entry could be gone by then.
    action->startWithTarget(target);
}

void ActionManager::releaseLater(Ref* object) {
    // Inside a frame the release has to wait, since update() still compares raw pointers after a
    // step returns.
    if (updating_) releases_.push_back(object);
    else object->release();
}

void ActionManager::removeAt(TargetActions& actions, std::size_t index) {
    Action* action = actions.actions[index];
    Node* target = actions.target;
    actions.actions.erase(actions.actions.begin() + static_cast<std::ptrdiff_t>(index));
    const bool last = actions.actions.empty();
    if (last) targets_.erase(target);  // `actions` is gone from here on
    // Blanked, not erased: erasing would shift the later slots, leaving their actions'
    // managerSlot_ and the index in update() off by one.
    running_[action->managerSlot_].action = nullptr;
    needsCompaction_ = true;
    action->heldByManager_ = false;
    // Stopped before anything is released: stop() may still use its target.
    action->stop();
    releaseLater(action);
    if (last) releaseLater(target);
}

// Searches the target's list by pointer for the index removeAt() needs; if the target or the
// action is no longer there, nothing happens.
void ActionManager::removeRunning(Action* action, Node* target) {
    TargetActions* actions = find(target);
    if (!actions) return;
    auto it = std::find(actions->actions.begin(), actions->actions.end(), action);
    if (it != actions->actions.end()) removeAt(*actions, static_cast<std::size_t>(it - actions->actions.begin()));
}

void ActionManager::removeAction(Action* action) {
    // managerSlot_ counts only while the action is held. After removal it keeps its old number,
    // which may by then be another action's slot, so the flag is tested first.
    if (action && action->heldByManager_) removeRunning(action, running_[action->managerSlot_].target);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetActions* actions = find(target);
    if (!actions) return;
    // Takes the first match, which is the one added earliest; others with the same tag keep
    // running.
    auto it = std::find_if(actions->actions.begin(), actions->actions.end(),
                           [tag](const Action* action) { return action->getTag() == tag; });
    if (it != actions->actions.end()) removeAt(*actions, static_cast<std::size_t>(it - actions->actions.begin()));
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    TargetActions* actions = find(target);
    if (!actions) return;
    // Kept alive until all are out: one's stop() may drop another.
    std::vector<RefPtr<Action>> matching;
    for (Action* action : actions->actions)
        if (action->getTag() == tag) matching.emplace_back(action);
    // removeAction() tests heldByManager_ again, so an action already taken out by an earlier
    // one's stop() is not stopped twice.
    for (const RefPtr<Action>& action : matching) removeAction(action.get());
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // The whole list is detached before the first stop(), so an action that a stop() adds to this
    // node lands in a fresh entry and is not removed with the rest.
    std::vector<Action*> removed = std::move(it->second.actions);
    targets_.erase(it);
    for (Action* action : removed) {
        running_[action->managerSlot_].action = nullptr;
        action->heldByManager_ = false;
    }
    needsCompaction_ = true;
    for (Action* action : removed) action->stop();
    // A separate pass: the manager's references keep all the removed actions alive until the last
    // stop() has returned.
    for (Action* action : removed) releaseLater(action);
    releaseLater(target);
}

void ActionManager::removeAllActions() {
    // Target by target, in the order they got their first action, so that stops come in a known order.
    std::vector<RefPtr<Node>> targets;
    // Picks each target once, at its first live slot; the RefPtrs then keep the nodes alive while
    // the stops of earlier targets run.
    std::unordered_set<const Node*> seen;
    for (const Slot& slot : running_)
        if (slot.action && seen.insert(slot.target).second) targets.emplace_back(slot.target);
    for (const RefPtr<Node>& target : targets) removeAllActionsFromTarget(target.get());
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const TargetActions* actions = find(target))
        for (Action* action : actions->actions)
            if (action->getTag() == tag) return action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetActions* actions = find(target);
    return actions ? actions->actions.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActionsInTargetByTag(const Node* target, int tag) const {
    const TargetActions* actions = find(target);
    if (!actions) return 0;
    return static_cast<std::size_t>(std::count_if(actions->actions.begin(), actions->actions.end(),
                                                  [tag](const Action* action) { return action->getTag() == tag; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* actions = find(target))
        for (Action* action : actions->actions) action->pausedByManager_ = true;
}

// Also sets going the actions that were added paused, as both cases use the same flag.
void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* actions = find(target))
        for (Action* action : actions->actions) action->pausedByManager_ = false;
}

void ActionManager::update(float dt) {
    // A call from inside an action's step is ignored; it would step actions twice and compact the
    // array under the running loop.
    if (updating_) return;
    compact();
    updating_ = true;
    // By index, over the actions there were when the frame began: actions added meanwhile are
    // appended and start counting in the next frame; a removed action only leaves nullptr in its
    // slot until compact().
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read through the index each time, because an action added by a step may reallocate the
        // array.
        Action* action = running_[i].action;
        if (!action || action->pausedByManager_) continue;
        // Still in its slot unless its own step removed it.
        if (action->stepAndCheckDone(dt) && running_[i].action == action) removeRunning(action, running_[i].target);
    }
    // Cleared before the clean-up, so that a destructor which removes actions now releases them
    // directly.
    updating_ = false;
    compact();
    releasePending();
}

// Moves the live slots forward in place, keeping their order, and tells each action its new
// number: A, nullptr, C becomes A, C, and C's managerSlot_ goes from 2 to 1.
void ActionManager::compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::size_t kept = 0;
    for (const Slot& slot : running_) {
        if (!slot.action) continue;
        slot.action->managerSlot_ = static_cast<unsigned>(kept);
        running_[kept++] = slot;
    }
    running_.resize(kept);
}

void ActionManager::releasePending() {
    // Releasing may run destructors that call back in; those see a consistent manager.
    while (!releases_.empty()) {
        std::vector<Ref*> batch;
        // Swapped out first, so that a release queued by a destructor goes into a new batch and
        // does not disturb the loop over this one.
        batch.swap(releases_);
        for (Ref* object : batch) object->release();
    }
}

}  // namespace stage
