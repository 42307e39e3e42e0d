// A zero-time sequence step. Sets its target's tag (scenes use tags as once-only flags and counters).
#pragma once

#include "game/kit/NodeNumberAction.h"

namespace game {

class TagChange : public NodeNumberAction {
public:
    static TagChange* create(const unsigned int& tag);

protected:
    void apply(stage::Node& target, unsigned int number) override;
};

}  // namespace game
