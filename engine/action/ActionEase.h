// The base of the easing wrappers: runs any interval action (a whole sequence too) with its time
// bent by a curve. See Ease.h for the wrappers themselves.
#pragma once

#include "engine/action/IntervalAction.h"

namespace stage {

class ActionEase : public IntervalAction {
public:
    bool init(IntervalAction* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    IntervalAction* getInnerAction() const { return inner_.get(); }

protected:
    // The curve: exactly 0 at 0 and exactly 1 at 1.
    virtual float ease(float t) const = 0;

private:
    RefPtr<IntervalAction> inner_;
};

}  // namespace stage
