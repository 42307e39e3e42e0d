// Shifts a node's colour by signed amounts per channel. Channels are 8-bit and wrap round like
// 8-bit arithmetic, so a shift of a white node stays visible (a blink of +100 green on white).
#pragma once

#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/base/Color.h"

namespace stage {

class TintBy : public IntervalAction {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    int16_t deltaRed_ = 0;
    int16_t deltaGreen_ = 0;
    int16_t deltaBlue_ = 0;
    Color3B from_;
};

}  // namespace stage
