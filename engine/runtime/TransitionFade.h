// A fade through a colour (black unless given): the outgoing scene fades out in the first half, the
// incoming one fades in during the second.
#pragma once

#include "engine/base/Color.h"
#include "engine/runtime/TransitionScene.h"

namespace stage {

class ColorLayer;

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* incoming);
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color);
    bool initWithDuration(float duration, Scene* incoming, const Color3B& color);

protected:
    void onProgress(float progress) override;

private:
    ColorLayer* cover_ = nullptr;  // a child, kept by the tree
};

}  // namespace stage
