/*
 * Runs the life of an emitter's particles: each update first ages and moves the living ones, then
 * adds births for the time that has passed. step is compiled once per mode, so the mode is chosen
 * once a frame and not per particle. emit draws a particle's start and end values and turns them
 * into per-second deltas, which step then only has to add. The live particles share one vector, in
 * no fixed order, and an emitter that has stopped keeps stepping those it has until they die.
 */
#include "engine/particle/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Random.h"
#include "engine/particle/FastTrig.h"

namespace stage {

namespace {

// More than any pool can take in one frame; keeps the emission counter finite.
constexpr float kMostEmissionRate = 1.0e6f;

float vary(const Varied& setting, Random& random) { return setting.base + setting.variance * random.nextSigned(); }

// Written so that a NaN fails the first comparison and comes out as 0.
float clamp01(float value) { return value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f; }

// Each channel takes its draw in a separate statement, even when its variance is 0, so the number
// and order of draws do not depend on the colours.
Color4F varyColor(const Color4F& base, const Color4F& variance, Random& random) {
    float r = clamp01(base.r + variance.r * random.nextSigned());
    float g = clamp01(base.g + variance.g * random.nextSigned());
    float b = clamp01(base.b + variance.b * random.nextSigned());
    float a = clamp01(base.a + variance.a * random.nextSigned());
    return {r, g, b, a};
}

std::size_t poolSize(const EmitterConfig& config) {
    return static_cast<std::size_t>(std::clamp(config.maxParticles, 0, EmitterConfig::kMostParticles));
}

}  // namespace

ParticleEmitter::ParticleEmitter(EmitterConfig config) : config_(std::move(config)) {
    // Room for as many particles as update lets live at once under this config, so births need not
    // move the vector.
    particles_.reserve(poolSize(config_));
}

void ParticleEmitter::reset() {
    particles_.clear();
    emitCounter_ = 0.0f;
    elapsed_ = 0.0f;
    active_ = true;
}

void ParticleEmitter::update(float dt, const Vec2& origin, Random& random) {
    // The negated test turns away NaN as well as zero and negative steps.
    if (!(dt > 0.0f)) return;

    // Stepping comes before the births, so a new particle is first seen in its birth state and
    // does not age in the frame it was born.
    if (config_.mode == EmitterMode::Gravity) step<EmitterMode::Gravity>(dt);
    else step<EmitterMode::Radial>(dt);

    if (!active_) return;
    const std::size_t pool = poolSize(config_);
    if (particles_.size() < pool) {
        float rate = config_.emissionRate > 0.0f ? std::min(config_.emissionRate, kMostEmissionRate) : 0.0f;
        // The fraction carries over between frames: at 100 per second and 0.016 s the counter
        // reaches about 1.6, one particle is born and 0.6 stays; the next frame reaches 2.2 and
        // bears two.
        emitCounter_ += rate * dt;
        while (emitCounter_ >= 1.0f && particles_.size() < pool) {
            emit(origin, random);
            emitCounter_ -= 1.0f;
        }
        // A full pool does not save up births for later.
        if (particles_.size() >= pool) emitCounter_ -= std::floor(emitCounter_);
    }
    elapsed_ += dt;
    // Tested after the births, so a duration of 0 still emits during one update.
    if (config_.duration >= 0.0f && elapsed_ >= config_.duration) active_ = false;
}

void ParticleEmitter::emit(const Vec2& origin, Random& random) {
    const EmitterConfig& c = config_;
    const float life = vary(c.lifespan, random);
    Particle p;
    p.origin = origin;
    p.timeToLive = life;

    const float angle = degreesToRadians(vary(c.angle, random));
    const float flip = c.yCoordFlipped < 0 ? -1.0f : 1.0f;
    if (c.mode == EmitterMode::Gravity) {
        const float offsetX = c.sourcePositionVariance.x * random.nextSigned();
        p.position = {offsetX, c.sourcePositionVariance.y * random.nextSigned()};
        const float speed = vary(c.speed, random);
        p.velocity = {speed * std::cos(angle), flip * speed * std::sin(angle)};
        p.radialAcceleration = vary(c.radialAcceleration, random);
        // Mirroring the vertical axis also reverses the sense of turning, so the push along the
        // left normal changes sign together with the vertical speed.
        p.tangentialAcceleration = flip * vary(c.tangentialAcceleration, random);
    } else {
        const float startRadius = vary(c.startRadius, random);
        const float endRadius = vary(c.endRadius, random);
        p.angle = angle;
        p.radius = startRadius;
        // From radius 100 to 20 over 2 seconds is -40 per second. A life of 0 has not been turned
        // away yet, hence the guard.
        p.radiusDelta = life > 0.0f ? (endRadius - startRadius) / life : 0.0f;
        p.angularSpeed = degreesToRadians(vary(c.rotatePerSecond, random));
        // This frame's step has already run, so the first position is worked out here.
        p.position = {startRadius * std::cos(angle), startRadius * std::sin(angle)};
    }

    p.color = varyColor(c.startColor, c.startColorVariance, random);
    const Color4F finish = varyColor(c.finishColor, c.finishColorVariance, random);
    p.size = std::max(0.0f, vary(c.startSize, random));
    const bool keepsSize = c.finishSize.base == EmitterConfig::kSameAsStart;
    // Keeping the size skips one draw, but that depends on the config alone and so is the same for
    // each birth.
    const float finishSize = keepsSize ? p.size : std::max(0.0f, vary(c.finishSize, random));
    p.rotation = vary(c.rotationStart, random);
    const float finishRotation = vary(c.rotationEnd, random);

    // A particle with no life would never show. Its draws are made all the same, so that every
    // birth takes the same number of them.
    if (!(life > 0.0f)) return;
    const float perSecond = 1.0f / life;
    p.colorDelta = {(finish.r - p.color.r) * perSecond, (finish.g - p.color.g) * perSecond,
                    (finish.b - p.color.b) * perSecond, (finish.a - p.color.a) * perSecond};
    p.sizeDelta = (finishSize - p.size) * perSecond;
    p.rotationDelta = (finishRotation - p.rotation) * perSecond;
    particles_.push_back(p);
}

template <EmitterMode Mode>
void ParticleEmitter::step(float dt) {
    const float flip = config_.yCoordFlipped < 0 ? -1.0f : 1.0f;
    const Vec2 gravity{config_.gravity.x, flip * config_.gravity.y};
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        // i stays put after a removal, because the particle moved into this slot has not been
        // stepped yet.
        if (!(p.timeToLive > 0.0f)) {
            // Order among particles does not matter; the last one fills the gap.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if constexpr (Mode == EmitterMode::Gravity) {
            // Unit vector from the origin to the particle (zero at the origin) and its left normal.
            const float lengthSquared = p.position.lengthSquared();
            const float inverseLength = lengthSquared > 0.0f ? 1.0f / std::sqrt(lengthSquared) : 0.0f;
            const Vec2 radial = p.position * inverseLength;
            // At (3, 4) the radial vector is (0.6, 0.8) and the tangential one (-0.8, 0.6).
            const Vec2 tangential{-radial.y, radial.x};
            p.velocity += (gravity + radial * p.radialAcceleration + tangential * p.tangentialAcceleration) * dt;
            p.position += p.velocity * dt;
        } else {
            p.angle += p.angularSpeed * dt;
            p.radius += p.radiusDelta * dt;
        }
        p.color.r += p.colorDelta.r * dt;
        p.color.g += p.colorDelta.g * dt;
        p.color.b += p.colorDelta.b * dt;
        p.color.a += p.colorDelta.a * dt;
        // Rounding in the repeated additions could carry a size that shrinks to 0 slightly below
        // it.
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        ++i;
    }
    // Radial positions in a loop of their own: the sine and cosine are a long chain of dependent
    // steps, and a short loop lets the processor work on many particles' chains at once.
    if constexpr (Mode == EmitterMode::Radial) {
        // Runs after the removals, on survivors whose angle and radius are already advanced.
        for (Particle& p : particles_) {
            const SineCosine turn = fastSineCosine(p.angle);
            p.position = {p.radius * turn.cosine, p.radius * turn.sine};
        }
    }
}

}  // namespace stage
