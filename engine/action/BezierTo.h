// Moves a node along a cubic Bézier curve whose control points and end are in the parent's space;
// it ends exactly on the end point.
#pragma once

#include "engine/action/BezierBy.h"

namespace stage {

class BezierTo : public IntervalAction {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;

private:
    BezierConfig config_;
    BezierConfig relative_;
    Vec2 start_;
};

}  // namespace stage
