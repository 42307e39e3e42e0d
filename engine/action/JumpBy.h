// Hops a node along an offset: `jumps` equal arcs of the given height. Like MoveBy, it adds to
// other moves of the same node.
#pragma once

#include "engine/action/IntervalAction.h"
#include "engine/action/StackedOffset.h"
#include "engine/base/Math.h"

namespace stage {

class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

private:
    Vec2 delta_;
    float height_ = 0.0f;
    int jumps_ = 1;
    StackedOffset offset_;
};

}  // namespace stage
