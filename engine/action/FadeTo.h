// Fades a node's opacity to a value. Opacity is game state: the fade ends exactly on its target and
// the values on the way truncate.
#pragma once

#include <cstdint>

#include "engine/action/IntervalAction.h"

namespace stage {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t from_ = 255;
    uint8_t to_ = 255;
};

}  // namespace stage
