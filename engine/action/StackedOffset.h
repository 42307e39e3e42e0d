// The start of a move by an offset, kept so that offsets add up: whatever else moves the node
// meanwhile (another move, the game) is kept, so two MoveBy actions on one node sum.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace stage {

class StackedOffset {
public:
    void begin(const Node& node) { start_ = previous_ = node.getPosition(); }
    // Puts the node at its start, shifted by what else moved it since, plus the offset.
    void place(Node& node, const Vec2& offset) {
        start_ += node.getPosition() - previous_;
        previous_ = start_ + offset;
        node.setPosition(previous_);
    }

private:
    Vec2 start_;
    Vec2 previous_;
};

}  // namespace stage
