// Fades a node from its current opacity to 0.
#pragma once

#include "engine/action/FadeTo.h"

namespace stage {

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace stage
