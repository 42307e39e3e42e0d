/*
 * Holds one of two function forms, chosen by the create() overload, and calls it from update().
 */
#include "engine/action/CallFunc.h"

#include <utility>

namespace stage {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

CallFunc* CallFunc::create(std::function<void(Node*)> function) {
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

bool CallFunc::init(std::function<void(Node*)> function) {
    functionWithNode_ = std::move(function);
    return true;
}

void CallFunc::update(float) {
    // The function may drop the last other reference to this action (by stopping its sequence).
    RefPtr<CallFunc> keepAlive(this);
    // With neither function set, the update does nothing.
    if (function_) function_();
    else if (functionWithNode_) functionWithNode_(target_);
}

CallFunc* CallFunc::clone() const {
    return function_ ? create(function_) : create(functionWithNode_);
}

// A call has no opposite, so a reversed sequence makes the same call.
CallFunc* CallFunc::reverse() const { return clone(); }

}  // namespace stage
