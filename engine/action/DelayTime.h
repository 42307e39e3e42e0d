// Waits: a step of a sequence that changes nothing for its duration.
#pragma once

#include "engine/action/IntervalAction.h"

namespace stage {

class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace stage
