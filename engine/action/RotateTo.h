// Turns a node to an angle (clockwise degrees) the short way round; it ends exactly on that angle.
#pragma once

#include "engine/action/IntervalAction.h"

namespace stage {

class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float start_ = 0.0f;
    float turn_ = 0.0f;
    float end_ = 0.0f;
};

}  // namespace stage
