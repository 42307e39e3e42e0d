// Moves a node by an offset. Moves by an offset add up: other moves (or the game) shifting the
// node at the same time are kept, so two MoveBy actions on one node sum.
#pragma once

#include "engine/action/IntervalAction.h"
#include "engine/action/StackedOffset.h"
#include "engine/base/Math.h"

namespace stage {

class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 delta_;
    StackedOffset offset_;
};

}  // namespace stage
