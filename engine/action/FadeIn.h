// Fades a node from its current opacity to 255.
#pragma once

#include "engine/action/FadeTo.h"

namespace stage {

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace stage
