#include "engine/particle/ParticleQuads.h"

#include "engine/particle/FastTrig.h"

namespace stage {

namespace {

// Written so it compiles to maxss/minss; NaN becomes 0, so a runaway particle never reaches an
// undefined conversion.
float clamp01(float value) {
    const float atLeastZero = value > 0.0f ? value : 0.0f;
    return atLeastZero < 1.0f ? atLeastZero : 1.0f;
}
uint8_t toByte(float unit) { return static_cast<uint8_t>(unit * 255.0f + 0.5f); }

}  // namespace

void ParticleQuads::build(const std::vector<Particle>& particles, const AffineTransform& parentToWorld,
                          const AffineTransform& nodeToParent, const Color4F& tint) {
    const std::size_t count = particles.size();
    vertices_.resize(count * 4);
    // Quad i is corners 4i .. 4i+3: bottom-left, bottom-right, top-left, top-right.
    for (std::size_t quad = indices_.size() / 6; quad < count; ++quad) {
        const auto base = static_cast<uint16_t>(quad * 4);
        const uint16_t corners[6] = {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                     static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 1),
                                     static_cast<uint16_t>(base + 3)};
        indices_.insert(indices_.end(), corners, corners + 6);
    }

    const AffineTransform linear{nodeToParent.a, nodeToParent.b, nodeToParent.c, nodeToParent.d, 0.0f, 0.0f};
    const AffineTransform world = parentToWorld * linear;  // particle space (at its origin) to world, minus the origin
    const Color4F clampedTint{clamp01(tint.r), clamp01(tint.g), clamp01(tint.b), clamp01(tint.a)};
    // The turns first, in a loop of their own: each one is a long chain of dependent steps, and a
    // short loop lets the processor work on many particles' chains at once.
    turns_.resize(count);
    for (std::size_t i = 0; i < count; ++i) turns_[i] = fastSineCosine(particles[i].rotation * kRadiansPerDegree);

    Vertex* out = vertices_.data();
    const SineCosine* turn = turns_.data();
    for (const Particle& p : particles) {
        const Vec2 centre = parentToWorld.apply(p.origin) + world.applyVector(p.position);
        const float half = p.size * 0.5f;
        // Half-size axes of the sprite, turned clockwise by its rotation, then into world space.
        const Vec2 right = world.applyVector({half * turn->cosine, -half * turn->sine});
        const Vec2 up = world.applyVector({half * turn->sine, half * turn->cosine});
        ++turn;

        const float alpha = clamp01(p.color.a) * clampedTint.a;
        const Color4B color{toByte(clamp01(p.color.r) * clampedTint.r * alpha),
                            toByte(clamp01(p.color.g) * clampedTint.g * alpha),
                            toByte(clamp01(p.color.b) * clampedTint.b * alpha), toByte(alpha)};
        out[0] = {centre - right - up, color, {0.0f, 1.0f}};
        out[1] = {centre + right - up, color, {1.0f, 1.0f}};
        out[2] = {centre - right + up, color, {0.0f, 0.0f}};
        out[3] = {centre + right + up, color, {1.0f, 0.0f}};
        out += 4;
    }
}

}  // namespace stage
