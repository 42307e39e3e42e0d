// One frame of a particle system with 1,000 live particles: the simulation step plus building the
// quads it draws. Goal: at most 30 µs per frame in the release build.
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/ParticleQuads.h"

using namespace stage;

namespace {

// Times one 60 Hz frame of a particle emitter and the quad building that follows it, together and
// apart. The registered functions pick a mode and a part; the function they share builds the
// emitter, ages it by four seconds outside the timing, then repeats the chosen part. Emitter,
// quads and random generator outlive the loop, so each update goes on from the particles the last
// one left.
constexpr float kFrame = 1.0f / 60.0f;

// Lives of 2 s at maxParticles / lifespan births per second keep the pool of 1,000 full.
EmitterConfig busyConfig(EmitterMode mode) {
    EmitterConfig c;
    c.mode = mode;
    c.maxParticles = 1000;
    c.lifespan = {2.0f, 0.0f};
    c.emissionRate = 500.0f;
    c.angle = {90.0f, 30.0f};
    c.speed = {120.0f, 30.0f};
    c.gravity = {0.0f, -50.0f};
    c.radialAcceleration = {10.0f, 5.0f};
    c.tangentialAcceleration = {20.0f, 5.0f};
    c.startRadius = {100.0f, 20.0f};
    c.endRadius = {10.0f, 5.0f};
    c.rotatePerSecond = {90.0f, 30.0f};
    c.sourcePositionVariance = {20.0f, 5.0f};
    c.startColor = {1.0f, 0.8f, 0.5f, 1.0f};
    c.startColorVariance = {0.1f, 0.1f, 0.1f, 0.0f};
    c.finishColor = {1.0f, 1.0f, 1.0f, 0.0f};
    c.startSize = {24.0f, 8.0f};
    c.finishSize = {8.0f, 2.0f};
    c.rotationStart = {0.0f, 180.0f};
    c.rotationEnd = {360.0f, 90.0f};
    return c;
}

enum class Part { Both, UpdateOnly, QuadsOnly };

void frameOfThousandParticles(benchmark::State& state, EmitterMode mode, Part part = Part::Both) {
    ParticleEmitter emitter(busyConfig(mode));
    ParticleQuads quads;
    Random random(2024);
    // 240 steps of 1/60 s make 4 s, two whole lives. The first 2 s fill the pool (500 births/s × 2
    // s = 1,000); the next 2 s replace that first generation, so the timed updates meet deaths as
    // well as births.
    for (int i = 0; i < 240; ++i) emitter.update(kFrame, {384.0f, 200.0f}, random);
    const AffineTransform parentToWorld = AffineTransform::translation(0.0f, 0.0f);
    const AffineTransform nodeToParent = AffineTransform::translation(384.0f, 200.0f);
    for (auto _ : state) {
        if (part != Part::QuadsOnly) emitter.update(kFrame, {384.0f, 200.0f}, random);
        // With QuadsOnly no update runs before this, so the same particles are turned into quads
        // in each iteration.
        if (part != Part::UpdateOnly) quads.build(emitter.particles(), parentToWorld, nodeToParent, Color4F::WHITE);
        benchmark::DoNotOptimize(quads.vertices().data());
        benchmark::ClobberMemory();
    }
    // Read after the loop to show the load that was really timed: a count well under 1,000 would
    // make the times look better than they are.
    state.counters["particles"] = static_cast<double>(emitter.particleCount());
}

void BM_GravityModeFrame(benchmark::State& state) { frameOfThousandParticles(state, EmitterMode::Gravity); }
void BM_RadialModeFrame(benchmark::State& state) { frameOfThousandParticles(state, EmitterMode::Radial); }
// The two halves of the gravity frame on their own.
void BM_GravityUpdateOnly(benchmark::State& state) {
    frameOfThousandParticles(state, EmitterMode::Gravity, Part::UpdateOnly);
}
void BM_QuadsOnly(benchmark::State& state) { frameOfThousandParticles(state, EmitterMode::Gravity, Part::QuadsOnly); }

}  // namespace

BENCHMARK(BM_GravityModeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadialModeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GravityUpdateOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuadsOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
