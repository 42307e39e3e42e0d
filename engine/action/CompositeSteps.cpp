/*
 * Builds a new list by applying clone() or reverse() to each action in order.
 */
#include "engine/action/CompositeSteps.h"

namespace stage::composite {

namespace {
template <class Make>
std::vector<FiniteTimeAction*> mapAll(const std::vector<FiniteTimeAction*>& actions, Make make) {
    std::vector<FiniteTimeAction*> made;
    for (const FiniteTimeAction* action : actions) {
        FiniteTimeAction* copy = make(action);
        // One null discards the whole result, so the caller gets no list with a step left out.
        if (!copy) return {};
        made.push_back(copy);
    }
    return made;
}
}  // namespace

std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    return mapAll(actions, [](const FiniteTimeAction* action) { return action->clone(); });
}

// Reverses each action but keeps the list order; turning that round is left to the caller.
std::vector<FiniteTimeAction*> reverseAll(const std::vector<FiniteTimeAction*>& actions) {
    return mapAll(actions, [](const FiniteTimeAction* action) { return action->reverse(); });
}

}  // namespace stage::composite
