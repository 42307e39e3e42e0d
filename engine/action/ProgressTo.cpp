/*
 * Looks up the percentage interface once per run, then blends from the value read at that moment
 * to the target on each update.
 */
#include "engine/action/ProgressTo.h"

#include "engine/action/Interpolate.h"
#include "engine/action/PercentageTarget.h"
#include "engine/scene/Node.h"

namespace stage {

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return createAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    to_ = percentage;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // Assigned on each start, even when null, so a pointer from an earlier target cannot linger.
    meter_ = dynamic_cast<PercentageTarget*>(target);
    if (meter_) from_ = meter_->getPercentage();
}

void ProgressTo::update(float t) {
    // meter_ points into the target and does not own it, so it is used only while target_ is set.
    if (target_ && meter_) meter_->setPercentage(interpolate::between(from_, to_, t));
}

ProgressTo* ProgressTo::clone() const { return create(getDuration(), to_); }

}  // namespace stage
