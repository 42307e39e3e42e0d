// The layer through which scenes celebrate a success: after a delay, a phase burst at the top of the
// window or a tool burst at a point, each with its sound. Finished bursts stay in the layer, showing
// nothing, until the scene goes.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layer.h"

namespace stage {
class Scene;
}

namespace game {

class ParticleSetup : public stage::Layer {
public:
    static constexpr int kPhaseBurstZ = 9990;
    static constexpr int kToolBurstZ = 10000;

    static ParticleSetup* create();
    // A scene holding a new one; nothing calls it.
    static stage::Scene* createScene();

    bool init() override;

    // Stores the settings and makes the burst once, `delay` seconds from now. Asked again while one
    // is pending, the pending one moves to the new delay and takes the new settings: one burst.
    // A phase burst always plays its sound and ignores the point.
    void ResetParticle(bool phase, const stage::Vec2& position, float delay, bool withSound);
    void ResetParticle(bool phase, const stage::Vec2& position, float delay);
    // Makes the burst now, with the stored settings.
    void ResetTimer();

private:
    bool withSound_ = false;
    bool phase_ = false;
    stage::Vec2 point_;
};

}  // namespace game
