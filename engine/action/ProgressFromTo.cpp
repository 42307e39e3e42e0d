/*
 * Reuses the run of ProgressTo with a fixed starting value, which makes it reversible: the two
 * ends swap.
 */
#include "engine/action/ProgressFromTo.h"

namespace stage {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    start_ = fromPercentage;
    return ProgressTo::init(duration, toPercentage);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // Must follow the base call, which puts the meter's current value in from_ when the target has
    // one.
    from_ = start_;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(getDuration(), start_, to_); }

ProgressFromTo* ProgressFromTo::reverse() const { return create(getDuration(), to_, start_); }

}  // namespace stage
