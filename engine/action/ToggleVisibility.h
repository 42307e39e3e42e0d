// Flips a node's visibility.
#pragma once

#include "engine/action/InstantAction.h"

namespace stage {

// Adds no state of its own; what an update gives depends on the node's current visibility, not on
// t.
class ToggleVisibility : public InstantAction {
public:
    static ToggleVisibility* create();
    bool init() { return true; }

    void update(float t) override;
    ToggleVisibility* clone() const override;
    InstantAction* reverse() const override;
};

}  // namespace stage
