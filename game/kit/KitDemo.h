// A demonstration of the kit on one screen, reached with --start KitDemo: the narration card with its
// Skip button, then a hue-turning circle that bursts with tool particles when tapped, a tap hand and a
// drag hand, and a button that fades round to a fresh copy of this screen.
#pragma once

#include "engine/scene/Layer.h"

namespace stage {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

class HintAnimation;
class ParticleSetup;
class SpriteWithHue;

class KitDemo : public stage::Layer {
public:
    static KitDemo* create();
    static stage::Scene* createScene();

    bool init() override;
    void update(float dt) override;

private:
    void startNarration();
    void showHints();
    bool onTouchBegan(stage::Touch* touch, stage::Event* event);

    // Children of the layer, kept by the tree.
    SpriteWithHue* circle_ = nullptr;
    stage::Sprite* again_ = nullptr;
    HintAnimation* hints_ = nullptr;
    ParticleSetup* particles_ = nullptr;
};

}  // namespace game
