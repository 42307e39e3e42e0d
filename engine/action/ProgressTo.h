// Runs a progress timer's percentage from its current value to a target (exactly on it at the end).
// On a node that is not a PercentageTarget it does nothing.
#pragma once

#include "engine/action/IntervalAction.h"

namespace stage {

class PercentageTarget;

class ProgressTo : public IntervalAction {
public:
    static ProgressTo* create(float duration, float percentage);
    bool init(float duration, float percentage);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

protected:
    PercentageTarget* meter_ = nullptr;
    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace stage
