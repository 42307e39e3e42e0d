// The particle simulation behind a ParticleSystem, free of any node: births, motion in gravity or
// radial mode, interpolation, deaths and the emission clock. Every random draw comes from the
// Random passed in, so a seeded run repeats exactly.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/particle/EmitterConfig.h"
#include "engine/particle/Particle.h"

namespace stage {

class Random;

class ParticleEmitter {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(EmitterConfig config);

    // One step of dt seconds: ages and moves the live particles (killing those whose life ran
    // out), then, while active, emits new ones born at `origin` with age 0.
    void update(float dt, const Vec2& origin, Random& random);

    // Emission stops; live particles finish their lives.
    void stop() { active_ = false; }
    // Back to the beginning: no particles, the emission clock at 0, active.
    void reset();
    bool isActive() const { return active_; }
    // Inactive and empty: nothing more will ever show until a reset.
    bool isFinished() const { return !active_ && particles_.empty(); }

    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds of emission so far (stops counting when the emitter stops).
    float elapsed() const { return elapsed_; }

    // Settings apply to particles born after the change. maxParticles is capped at
    // EmitterConfig::kMostParticles whatever is stored.
    const EmitterConfig& config() const { return config_; }
    EmitterConfig& config() { return config_; }

private:
    void emit(const Vec2& origin, Random& random);
    // Ages, moves and interpolates the live particles; removes the dead.
    template <EmitterMode Mode>
    void step(float dt);

    EmitterConfig config_;
    std::vector<Particle> particles_;
    float emitCounter_ = 0.0f;
    float elapsed_ = 0.0f;
    bool active_ = true;
};

}  // namespace stage
