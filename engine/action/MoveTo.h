// Moves a node to a point; it ends exactly on that point.
#pragma once

#include "engine/action/IntervalAction.h"
#include "engine/base/Math.h"

namespace stage {

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 start_;
    Vec2 end_;
};

}  // namespace stage
