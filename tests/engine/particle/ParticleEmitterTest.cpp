/*
 * Steps a ParticleEmitter by hand and compares its particles with values worked out on paper. A
 * test starts from plainConfig, changes the fields it is about, builds an emitter and advances it
 * with run and a seeded Random; oldest then picks the particle with the longest history. A new
 * particle does not move in the step that creates it, so after n steps the oldest has an age of n
 * - 1 steps. The later tests cover the random spread, the end of emission, the pool limit and the
 * origin kept by each particle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/particle/ParticleEmitter.h"

using namespace stage;

namespace {

// dt = 1/4 s keeps every sum below exact in binary, so the hand values hold to float precision.
constexpr float kDt = 0.25f;
// Allowance for float rounding, mainly from the sines and cosines.
constexpr float kNear = 1e-3f;

// maxParticles / lifespan = one birth per step of kDt when max = 4 and life = 1.
EmitterConfig plainConfig(int maxParticles = 4, float life = 1.0f) {
    EmitterConfig c;
    c.maxParticles = maxParticles;
    c.lifespan.base = life;
    // The rate has to be set here because this config is not read from a file. With the defaults
    // it is 4 per second, and 4 × 0.25 gives one birth per step.
    c.emissionRate = static_cast<float>(maxParticles) / life;
    c.startSize.base = 10.0f;
    c.finishSize.base = EmitterConfig::kSameAsStart;
    return c;
}

// The generator is taken by reference, so a second call continues its sequence instead of
// repeating it.
void run(ParticleEmitter& emitter, int steps, Random& random, Vec2 origin = {}) {
    for (int i = 0; i < steps; ++i) emitter.update(kDt, origin, random);
}

// The oldest particle: the one with the least life left.
const Particle& oldest(const ParticleEmitter& emitter) {
    // Needs at least one live particle, since the search result is dereferenced. Least life left
    // means born first only while all lifespans are equal, as they are in plainConfig.
    return *std::min_element(emitter.particles().begin(), emitter.particles().end(),
                             [](const Particle& a, const Particle& b) { return a.timeToLive < b.timeToLive; });
}

}  // namespace

TEST(ParticleEmitter, GravityModeFollowsTheModelStepByStep) {
    EmitterConfig c = plainConfig();
    c.angle.base = 90.0f;
    c.speed.base = 100.0f;
    c.gravity = {0.0f, -40.0f};
    ParticleEmitter emitter(c);
    Random random(1);

    // Step 1 gives birth at the origin; each later step: v += g·dt, then p += v·dt.
    // v: 90, 80, 70 → p: 22.5, 42.5, 60.
    run(emitter, 4, random);
    // Fatal, because the loop below reads four heights.
    ASSERT_EQ(emitter.particleCount(), 4u);
    std::vector<float> heights;
    for (const Particle& p : emitter.particles()) {
        EXPECT_NEAR(p.position.x, 0.0f, kNear);
        heights.push_back(p.position.y);
    }
    // The order of the pool is not part of the contract, so the heights are sorted before they are
    // compared.
    std::sort(heights.begin(), heights.end());
    const float expected[] = {0.0f, 22.5f, 42.5f, 60.0f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(heights[i], expected[i], kNear) << i;
    // Gravity takes 40 × 0.25 = 10 from the speed in each of the three moving steps: 100 - 30 =
    // 70.
    EXPECT_NEAR(oldest(emitter).velocity.y, 70.0f, kNear);
}

TEST(ParticleEmitter, RadialAndTangentialAccelerationPointFromTheOrigin) {
    EmitterConfig c = plainConfig();
    c.speed.base = 100.0f;  // along angle 0: +x
    c.radialAcceleration.base = 40.0f;
    c.tangentialAcceleration.base = 80.0f;
    ParticleEmitter emitter(c);
    Random random(1);

    // Step 2: still at the origin, so no radial direction: v = (100, 0), p = (25, 0).
    // Step 3: r̂ = (1, 0), t̂ = (0, 1): v = (100 + 40/4, 80/4) = (110, 20), p = (25 + 27.5, 5).
    run(emitter, 3, random);
    // Refers to a particle inside the emitter, so it is read before another update can move or
    // remove it.
    const Particle& p = oldest(emitter);
    EXPECT_NEAR(p.velocity.x, 110.0f, kNear);
    EXPECT_NEAR(p.velocity.y, 20.0f, kNear);
    EXPECT_NEAR(p.position.x, 52.5f, kNear);
    EXPECT_NEAR(p.position.y, 5.0f, kNear);
}

TEST(ParticleEmitter, RadialModeCirclesFromStartRadiusToEndRadius) {
    EmitterConfig c = plainConfig();
    c.mode = EmitterMode::Radial;
    c.startRadius.base = 100.0f;
    c.endRadius.base = 20.0f;
    c.rotatePerSecond.base = 90.0f;
    c.angle.base = 0.0f;
    ParticleEmitter emitter(c);
    Random random(1);

    // A single step only creates the particle; at age 0 it has neither turned nor moved inwards.
    run(emitter, 1, random);
    EXPECT_NEAR(oldest(emitter).position.x, 100.0f, kNear) << "born on the start radius at the emission angle";
    EXPECT_NEAR(oldest(emitter).position.y, 0.0f, kNear);

    // Two steps later (0.5 s): angle 45°, radius 100 − 80·0.5 = 60.
    run(emitter, 2, random);
    // At 45° sine and cosine are both √0.5, so x and y are each 60 × 0.7071 = 42.43.
    const float diagonal = 60.0f * std::sqrt(0.5f);
    EXPECT_NEAR(oldest(emitter).position.x, diagonal, kNear);
    EXPECT_NEAR(oldest(emitter).position.y, diagonal, kNear);
    // One more (0.75 s): 67.5°, radius 40.
    run(emitter, 1, random);
    EXPECT_NEAR(oldest(emitter).position.x, 40.0f * std::cos(degreesToRadians(67.5f)), kNear);
    EXPECT_NEAR(oldest(emitter).position.y, 40.0f * std::sin(degreesToRadians(67.5f)), kNear);
}

TEST(ParticleEmitter, ColourSizeAndSpinInterpolateOverTheLifetime) {
    EmitterConfig c = plainConfig();
    c.startColor = {1, 0, 0, 1};
    c.finishColor = {0, 0, 1, 0};
    c.startSize.base = 10.0f;
    c.finishSize.base = 30.0f;
    c.rotationEnd.base = 360.0f;
    ParticleEmitter emitter(c);
    Random random(1);
    run(emitter, 4, random);  // the oldest is 0.75 s into its life of 1 s
    const Particle& p = oldest(emitter);
    EXPECT_NEAR(p.color.r, 0.25f, kNear);
    EXPECT_NEAR(p.color.b, 0.75f, kNear);
    EXPECT_NEAR(p.color.a, 0.25f, kNear);
    // Three quarters of the way from 10 to 30 is 10 + 20 × 0.75 = 25; the rotation likewise
    // reaches 360 × 0.75 = 270.
    EXPECT_NEAR(p.size, 25.0f, kNear);
    EXPECT_NEAR(p.rotation, 270.0f, kNear);

    // Colours outside 0..1 in the file are clamped at birth; a finish size of −1 keeps the start size.
    c.startColor = {50, -2, 0.5f, 1};
    c.finishSize.base = EmitterConfig::kSameAsStart;
    ParticleEmitter clamped(c);
    // Three steps put the oldest at 0.5 s, half its life. Without clamping, the red start value of
    // 50 would give 25 here instead of 0.5.
    run(clamped, 3, random);
    EXPECT_EQ(oldest(clamped).color.r, 1.0f - 0.5f) << "from 1 towards 0 over half the life";
    EXPECT_NEAR(oldest(clamped).color.g, 0.0f, kNear);
    EXPECT_EQ(oldest(clamped).size, 10.0f);
}

TEST(ParticleEmitter, FlippedYMirrorsGravityModeMotion) {
    EmitterConfig c = plainConfig();
    c.angle.base = 30.0f;
    c.speed.base = 100.0f;
    // Speed, gravity and both accelerations are all non-zero, so a term that was left out of the
    // mirroring would show.
    c.gravity = {5.0f, -40.0f};
    c.radialAcceleration.base = 7.0f;
    c.tangentialAcceleration.base = 50.0f;
    // Built before the flag is changed below, so the two emitters differ in that flag alone.
    ParticleEmitter upright(c);
    c.yCoordFlipped = -1;
    ParticleEmitter flipped(c);
    // Two generators with the same seed: both runs draw the same numbers and neither uses up those
    // of the other.
    Random a(3), b(3);
    run(upright, 4, a);
    run(flipped, 4, b);
    EXPECT_NEAR(oldest(flipped).position.x, oldest(upright).position.x, kNear);
    EXPECT_NEAR(oldest(flipped).position.y, -oldest(upright).position.y, kNear);
    // Guards the comparison above, which would also hold for a particle that stayed near y = 0.
    EXPECT_GT(std::fabs(oldest(upright).position.y), 10.0f);
}

TEST(ParticleEmitter, VarianceIsAHalfRangeAndASeededRunRepeats) {
    // A rate of 2000 per second, so that one step of 1 s creates all the particles together.
    EmitterConfig c = plainConfig(2000, 1.0f);
    c.speed = {100.0f, 50.0f};
    // 0 ± 180 covers the full circle, so the speed is read below as the length of the velocity,
    // whatever its direction.
    c.angle = {0.0f, 180.0f};
    c.lifespan = {1.0f, 0.5f};
    c.sourcePositionVariance = {10.0f, 20.0f};
    c.startColorVariance = {0.5f, 0.5f, 0.5f, 0.5f};
    c.startSize = {10.0f, 10.0f};
    c.finishSize = {0.0f, 5.0f};
    c.rotationStart = {0.0f, 90.0f};

    ParticleEmitter emitter(c);
    Random random(99);
    emitter.update(1.0f, {}, random);  // 2000 births, none moved yet
    // With this many samples the extremes come close to the ends of each range, which the checks
    // below rely on.
    ASSERT_EQ(emitter.particleCount(), 2000u);
    float slowest = 1e9f, fastest = 0.0f, shortest = 1e9f, longest = 0.0f;
    for (const Particle& p : emitter.particles()) {
        slowest = std::min(slowest, p.velocity.length());
        fastest = std::max(fastest, p.velocity.length());
        shortest = std::min(shortest, p.timeToLive);
        longest = std::max(longest, p.timeToLive);
        EXPECT_LE(std::fabs(p.position.x), 10.0f);
        EXPECT_LE(std::fabs(p.position.y), 20.0f);
    }
    // 100 ± 50 covers [50, 150], not [75, 125].
    EXPECT_GE(slowest, 50.0f - kNear);
    // A spread of only ±25 would start at 75 and fail here; the upper check at 145 does the same
    // for the other end.
    EXPECT_LT(slowest, 55.0f);
    EXPECT_LE(fastest, 150.0f + kNear);
    EXPECT_GT(fastest, 145.0f);
    // Lifespans of 1 ± 0.5 lie between 0.5 and 1.5, so the sample must come near both ends.
    EXPECT_LT(shortest, 0.55f);
    EXPECT_GT(longest, 1.45f);

    // Builds a new emitter and a new generator on each call, so the seed is the only difference
    // between two results. Half a second of steps covers motion and interpolation as well as birth
    // values.
    auto snapshot = [&](uint64_t seed) {
        ParticleEmitter e(c);
        Random r(seed);
        for (int i = 0; i < 30; ++i) e.update(1.0f / 60.0f, {}, r);
        std::vector<float> values;
        for (const Particle& p : e.particles())
            values.insert(values.end(), {p.position.x, p.position.y, p.color.r, p.size, p.rotation, p.timeToLive});
        return values;
    };
    // Floats are compared exactly: the same seed must repeat the run bit for bit, not roughly.
    EXPECT_EQ(snapshot(5), snapshot(5));
    EXPECT_NE(snapshot(5), snapshot(6));
}

TEST(ParticleEmitter, TimedDurationStopsEmissionAndEndlessKeepsGoing) {
    struct Case {
        float duration;
        std::size_t countAfterHalfSecond, countAfterTwoSeconds;
        bool activeAtEnd;
    };
    const Case cases[] = {
        {EmitterConfig::kEndless, 2, 4, true},
        {0.5f, 2, 0, false},   // two births, then both die at the age of 1 s
        {1.5f, 2, 2, false},   // six births; the last two are still alive at 2 s
    };
    for (const Case& c : cases) {
        EmitterConfig config = plainConfig();
        config.duration = c.duration;
        ParticleEmitter emitter(config);
        Random random(1);
        // Two steps reach 0.5 s, and the six below bring the total to 2 s.
        run(emitter, 2, random);
        EXPECT_EQ(emitter.particleCount(), c.countAfterHalfSecond) << c.duration;
        run(emitter, 6, random);
        EXPECT_EQ(emitter.particleCount(), c.countAfterTwoSeconds) << c.duration;
        EXPECT_EQ(emitter.isActive(), c.activeAtEnd) << c.duration;
        // Finished takes both conditions: emission has ended and no particle is left. With a
        // duration of 1.5 s the emitter is inactive at 2 s but not finished, as two particles are
        // still alive.
        EXPECT_EQ(emitter.isFinished(), !c.activeAtEnd && c.countAfterTwoSeconds == 0) << c.duration;
    }
}

TEST(ParticleEmitter, StopLetsParticlesFinishAndResetStartsAfresh) {
    ParticleEmitter emitter(plainConfig());
    Random random(1);
    // Six births and two deaths leave 4. From the fifth step on, the place of a dying particle is
    // filled again within the same step, so ageing has to come before births.
    run(emitter, 6, random);
    EXPECT_EQ(emitter.particleCount(), 4u) << "a full pool of particles living 1 s each";

    emitter.stop();
    std::vector<std::size_t> counts;
    // The particles were born one step apart, so they also die one per step; the fifth step shows
    // that an empty emitter stays empty.
    for (int i = 0; i < 5; ++i) {
        emitter.update(kDt, {}, random);
        counts.push_back(emitter.particleCount());
    }
    EXPECT_EQ(counts, (std::vector<std::size_t>{3, 2, 1, 0, 0}));
    EXPECT_TRUE(emitter.isFinished());

    // Must undo the stop as well: emission is active again and the clock is back at 0.
    emitter.reset();
    EXPECT_TRUE(emitter.isActive());
    EXPECT_EQ(emitter.particleCount(), 0u);
    EXPECT_EQ(emitter.elapsed(), 0.0f);
    run(emitter, 2, random);
    EXPECT_EQ(emitter.particleCount(), 2u);

    // The first reset found no particles left, so the emitter is filled again to show that a reset
    // also removes living ones.
    run(emitter, 1, random);
    emitter.reset();
    EXPECT_EQ(emitter.particleCount(), 0u) << "a reset clears the live particles at once";
}

TEST(ParticleEmitter, PoolLimitsBirths) {
    struct Case {
        int maxParticles;
        float emissionRate;
        std::size_t count;
    };
    const Case cases[] = {
        {0, 100.0f, 0},
        {-3, 100.0f, 0},
        {10, 1e9f, 10},           // a burst fills the pool in one step and saves nothing up
        {10000000, 1e9f, 10000},  // the pool never grows beyond the cap
    };
    for (const Case& c : cases) {
        // A lifespan of 10 s keeps every particle alive through both steps, so only the pool limit
        // decides the count.
        EmitterConfig config = plainConfig(1, 10.0f);
        // Set directly, past the checks made when a file is read, so the emitter itself has to
        // handle negative and oversized limits.
        config.maxParticles = c.maxParticles;
        config.emissionRate = c.emissionRate;
        ParticleEmitter emitter(config);
        Random random(1);
        // At a rate of 1e9, 250 million births fall due in this one step, and the pool has to cut
        // them off.
        emitter.update(kDt, {}, random);
        EXPECT_EQ(emitter.particleCount(), c.count) << c.maxParticles;
        // The count must hold when the same number falls due again on top of the surplus from the
        // first step.
        emitter.update(kDt, {}, random);
        EXPECT_EQ(emitter.particleCount(), c.count) << c.maxParticles;
    }
}

TEST(ParticleEmitter, ParticlesKeepTheOriginTheyWereBornAt) {
    EmitterConfig c = plainConfig();
    c.speed.base = 40.0f;
    ParticleEmitter emitter(c);
    Random random(1);
    emitter.update(kDt, {100.0f, 0.0f}, random);
    // The emitter has moved between the two steps; the first particle must keep (100, 0) and not
    // follow it.
    emitter.update(kDt, {300.0f, 50.0f}, random);
    ASSERT_EQ(emitter.particleCount(), 2u);
    const Particle& first = oldest(emitter);
    EXPECT_EQ(first.origin, Vec2(100.0f, 0.0f));
    // One moving step of 40 × 0.25 = 10. The position leaves out the origin, so it is 10 and not
    // 110.
    EXPECT_NEAR(first.position.x, 10.0f, kNear) << "its motion is relative to its own origin";
    // Picks whichever of the two is not the oldest by comparing addresses, so the test does not
    // depend on the order in the pool.
    const Particle& second = emitter.particles()[&first == &emitter.particles()[0] ? 1 : 0];
    EXPECT_EQ(second.origin, Vec2(300.0f, 50.0f));
}
