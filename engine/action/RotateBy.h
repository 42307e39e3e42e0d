// Turns a node by an angle (clockwise degrees, any size: 360 is a full turn).
#pragma once

#include "engine/action/IntervalAction.h"

namespace stage {

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float start_ = 0.0f;
    float turn_ = 0.0f;
};

}  // namespace stage
