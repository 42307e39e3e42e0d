// Calls a function when it runs: the way a sequence hands control back to game code. The function
// may remove the node, its parent, or stop the very actions that called it.
#pragma once

#include <functional>

#include "engine/action/InstantAction.h"

namespace stage {

class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> function);
    // The form that receives the node the action runs on.
    static CallFunc* create(std::function<void(Node*)> function);
    bool init(std::function<void()> function);
    bool init(std::function<void(Node*)> function);

    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    std::function<void()> function_;
    std::function<void(Node*)> functionWithNode_;
};

// The node-receiving form under its usual name.
using CallFuncN = CallFunc;

}  // namespace stage
