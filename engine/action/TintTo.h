// Tints a node to a colour; it ends exactly on that colour, channels truncating on the way.
#pragma once

#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/base/Color.h"

namespace stage {

class TintTo : public IntervalAction {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    bool init(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B from_;
    Color3B to_;
};

}  // namespace stage
