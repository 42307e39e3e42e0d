// Makes a node visible.
#pragma once

#include "engine/action/InstantAction.h"

namespace stage {

// Adds no state of its own, so init cannot fail; reverse returns the base type because it creates
// a Hide.
class Show : public InstantAction {
public:
    static Show* create();
    bool init() { return true; }

    void update(float t) override;
    Show* clone() const override;
    InstantAction* reverse() const override;
};

}  // namespace stage
