// Helpers shared by the actions made of other actions (sequence, spawn, repeat).
#pragma once

#include <cmath>
#include <vector>

#include "engine/action/FiniteTimeAction.h"

namespace stage::composite {

// A child's time that is within rounding of its end is its end, so the child gets exactly t = 1.
inline double snapToEnd(double local, double duration) {
    return std::fabs(local - duration) <= FiniteTimeAction::kTimeEpsilon ? duration : local;
}

// The actions of a list of steps or parts (anything with an `action` member).
template <class Items>
std::vector<FiniteTimeAction*> actionsOf(const Items& items) {
    std::vector<FiniteTimeAction*> actions;
    actions.reserve(items.size());
    for (const auto& item : items) actions.push_back(item.action);
    return actions;
}

// Copies (or reverses) every action; empty when any of them cannot be copied (or reversed).
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions);
std::vector<FiniteTimeAction*> reverseAll(const std::vector<FiniteTimeAction*>& actions);

}  // namespace stage::composite
