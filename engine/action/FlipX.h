// Mirrors a sprite's picture left to right at once (other nodes are left alone).
#pragma once

#include "engine/action/InstantAction.h"

namespace stage {

class FlipX : public InstantAction {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);

    void update(float t) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;

private:
    bool flipped_ = false;
};

}  // namespace stage
