// The shape of the zero-time sequence steps that write one number into their target (z order, tag)
// when the sequence reaches them; the next step starts in the same frame.
#pragma once

#include "engine/action/IntervalAction.h"

namespace game {

class NodeNumberAction : public stage::IntervalAction {
public:
    bool init(const unsigned int& number);
    void startWithTarget(stage::Node* target) override;

    // The stored number (the name is the one the scenes know).
    unsigned int getFileName() const { return number_; }

protected:
    virtual void apply(stage::Node& target, unsigned int number) = 0;

private:
    unsigned int number_ = 0;
};

}  // namespace game
