/*
 * Lays a coloured layer over the two scenes and sets its opacity from the progress that the base
 * class reports. The scene drawn beneath is switched at the midpoint, where the cover is fully
 * opaque and hides the change.
 */
#include "engine/runtime/TransitionFade.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Factory.h"

namespace stage {

TransitionFade* TransitionFade::create(float duration, Scene* incoming) {
    return create(duration, incoming, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    return createInitialised<TransitionFade>(
        [&](TransitionFade& fade) { return fade.initWithDuration(duration, incoming, color); });
}

bool TransitionFade::initWithDuration(float duration, Scene* incoming, const Color3B& color) {
    if (!TransitionScene::initWithDuration(duration, incoming)) return false;
    cover_ = ColorLayer::create(Color4B(color, 0));
    if (!cover_) return false;
    addChild(cover_, 1);
    showScenes(true, false);
    return true;
}

void TransitionFade::onProgress(float progress) {
    bool firstHalf = progress < 0.5f;
    showScenes(firstHalf, !firstHalf);
    // Rises to 1 at the middle and falls back to 0: progress 0.25 gives opacity 127, 0.5 gives 255
    // and 0.75 gives 127 again.
    float cover = firstHalf ? progress * 2.0f : (1.0f - progress) * 2.0f;
    cover_->setOpacity(static_cast<uint8_t>(cover * 255.0f));
}

}  // namespace stage
