// Mirrors a sprite's picture top to bottom at once (other nodes are left alone).
#pragma once

#include "engine/action/InstantAction.h"

namespace stage {

class FlipY : public InstantAction {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);

    void update(float t) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;

private:
    bool flipped_ = false;
};

}  // namespace stage
