// Runs a progress timer's percentage between two given values.
#pragma once

#include "engine/action/ProgressTo.h"

namespace stage {

class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float start_ = 0.0f;
};

}  // namespace stage
