// A zero-time sequence step. Sets its target's local z order.
#pragma once

#include "game/kit/NodeNumberAction.h"

namespace game {

class ZorderLocal : public NodeNumberAction {
public:
    static ZorderLocal* create(const unsigned int& z);

protected:
    void apply(stage::Node& target, unsigned int number) override;
};

}  // namespace game
