/*
 * Plays a sound and adds a particle burst to this layer after a delay. ResetParticle() stores the
 * settings in members and schedules ResetTimer(), which reads them when it fires, so the latest
 * stored values decide the burst.
 */
#include "game/kit/ParticleSetup.h"

#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Texture.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/SceneWith.h"
#include "game/kit/SoundHelpers.h"

namespace game {

namespace {
constexpr const char* kTimerKey = "ResetTimer";
}  // namespace

ParticleSetup* ParticleSetup::create() { return stage::createAutoreleased<ParticleSetup>(); }

stage::Scene* ParticleSetup::createScene() { return sceneWith<ParticleSetup>(); }

bool ParticleSetup::init() { return stage::Layer::init(); }

void ParticleSetup::ResetParticle(bool phase, const stage::Vec2& position, float delay, bool withSound) {
    phase_ = phase;
    point_ = position;
    withSound_ = withSound;
    scheduleOnce([this](float) { ResetTimer(); }, delay, kTimerKey);
}

void ParticleSetup::ResetParticle(bool phase, const stage::Vec2& position, float delay) {
    ResetParticle(phase, position, delay, true);
}

void ParticleSetup::ResetTimer() {
    // The sound starts before the burst is created, so it is heard even if the particle file fails
    // to load.
    if (phase_ || withSound_) playSFX(phase_ ? "particle.mp3" : "particle 1.mp3");
    stage::ParticleSystem* burst =
        stage::ParticleSystem::create(phase_ ? "PhaseCompleteParticle.plist" : "ToolCompleteParticle.plist");
    if (!burst) return;
    ScreenFit fit = currentFit();
    burst->setScale(fit.kx, fit.ky);
    stage::Size window = windowSize();
    // In a 768 by 1024 window a phase burst sits at (384, 1024), the middle of the top edge.
    burst->setPosition(phase_ ? stage::Vec2{window.width / 2.0f, window.height} : point_);
    addChild(burst, phase_ ? kPhaseBurstZ : kToolBurstZ);
}

}  // namespace game
