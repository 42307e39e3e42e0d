// Moves a node along a cubic Bézier curve given relative to its start. Like MoveBy, it adds to
// other moves of the same node.
#pragma once

#include "engine/action/IntervalAction.h"
#include "engine/action/StackedOffset.h"
#include "engine/base/Math.h"

namespace stage {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public IntervalAction {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

private:
    BezierConfig config_;
    StackedOffset offset_;
};

}  // namespace stage
