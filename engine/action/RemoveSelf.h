// Takes the node out of its parent, with cleanup by default (its actions, timers and listeners
// stop, the rest of this sequence included).
#pragma once

#include "engine/action/InstantAction.h"

namespace stage {

class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);

    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool cleanup_ = true;
};

}  // namespace stage
