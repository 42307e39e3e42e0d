// A zero-time sequence step. Sets its target's global z order.
#pragma once

#include "game/kit/NodeNumberAction.h"

namespace game {

class ZorderGlobal : public NodeNumberAction {
public:
    static ZorderGlobal* create(const unsigned int& z);

protected:
    void apply(stage::Node& target, unsigned int number) override;
};

}  // namespace game
