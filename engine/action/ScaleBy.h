// Multiplies a node's scale by a uniform or per-axis factor over the duration.
#pragma once

#include "engine/action/ScaleTo.h"

namespace stage {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    bool init(float duration, float factorX, float factorY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;

private:
    float factorX_ = 1.0f;
    float factorY_ = 1.0f;
};

}  // namespace stage
