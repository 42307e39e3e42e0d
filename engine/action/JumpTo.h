// Hops a node to a point in `jumps` equal arcs of the given height; it lands exactly on the point.
#pragma once

#include "engine/action/IntervalAction.h"
#include "engine/base/Math.h"

namespace stage {

class JumpTo : public IntervalAction {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;

private:
    Vec2 start_;
    Vec2 end_;
    float height_ = 0.0f;
    int jumps_ = 1;
};

}  // namespace stage
