/*
 * Stores a number in a zero-duration action and passes it to the subclass's apply() when the
 * action starts on a non-null target.
 */
#include "game/kit/NodeNumberAction.h"

#include "engine/scene/Node.h"

namespace game {

bool NodeNumberAction::init(const unsigned int& number) {
    if (!initWithDuration(0.0f)) return false;
    number_ = number;
    return true;
}

void NodeNumberAction::startWithTarget(stage::Node* target) {
    stage::IntervalAction::startWithTarget(target);
    if (target) apply(*target, number_);
}

}  // namespace game
