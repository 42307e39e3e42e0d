/*
 * Reads the node's opacity when a run starts and blends from it to the stored target on each
 * update, so the same action can begin from a different opacity each time it runs.
 */
#include "engine/action/FadeTo.h"

#include "engine/action/Interpolate.h"
#include "engine/scene/Node.h"

namespace stage {

FadeTo* FadeTo::create(float duration, uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(interpolate::channel(from_, to_, t));
}

FadeTo* FadeTo::clone() const { return create(getDuration(), to_); }

}  // namespace stage
