// An action of zero duration: it acts once, in its first step (or when a sequence reaches it).
// A subclass overrides update(float) and does its work there.
#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace stage {

class InstantAction : public FiniteTimeAction {
public:
    void step(float dt) override;
    bool isDone() const final;
    bool stepAndCheckDone(float dt) override;

    InstantAction* clone() const override;
    InstantAction* reverse() const override;

protected:
    InstantAction() = default;
};

}  // namespace stage
