// The iris through which most scene changes happen: a picture laid over both scenes at 17 times its
// size shrinks to its own size, the outgoing scene gives way to the incoming one, and the picture
// grows back. Touches are off while it runs.
#pragma once

#include "engine/base/Color.h"
#include "engine/runtime/TransitionScene.h"

namespace game {

// The tag of the iris picture among the transition's children.
inline constexpr int kRoundFadeTag = static_cast<int>(0xFADEFADEu);

class TransitionRoundFade : public stage::TransitionScene {
public:
    static TransitionRoundFade* create(float duration, stage::Scene* scene);
    // The colour is kept (with alpha 0) and changes nothing on screen.
    static TransitionRoundFade* create(float duration, stage::Scene* scene, const stage::Color3B& color);

    bool initWithDuration(float duration, stage::Scene* scene, const stage::Color3B& color);
    bool initWithDuration(float duration, stage::Scene* scene);

    void onEnter() override;
    void onExit() override;

    const stage::Color4B& getColor4B() const { return color_; }

private:
    stage::Color4B color_;
};

}  // namespace game
