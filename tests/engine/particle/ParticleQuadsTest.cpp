#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/particle/ParticleQuads.h"

using namespace stage;

namespace {

void expectAt(const Vertex& v, Vec2 position, Tex2F uv) {
    EXPECT_NEAR(v.position.x, position.x, 1e-3f);
    EXPECT_NEAR(v.position.y, position.y, 1e-3f);
    EXPECT_EQ(v.texCoord.u, uv.u);
    EXPECT_EQ(v.texCoord.v, uv.v);
}

}  // namespace

TEST(ParticleQuads, PlacesTurnsAndScalesEachQuadFromItsBirthOrigin) {
    Particle p;
    p.origin = {100.0f, 50.0f};
    p.position = {10.0f, 0.0f};
    p.size = 20.0f;
    p.rotation = 90.0f;  // clockwise
    ParticleQuads quads;
    // The system is scaled 2× about its own position, which has since moved (translation 999 is
    // ignored: only birth origins place particles); its parent is shifted by (5, 5) in the world.
    const AffineTransform nodeToParent{2.0f, 0.0f, 0.0f, 2.0f, 999.0f, 999.0f};
    quads.build({p}, AffineTransform::translation(5.0f, 5.0f), nodeToParent, Color4F::WHITE);

    ASSERT_EQ(quads.quadCount(), 1u);
    // Centre: (105, 55) + 2·(10, 0) = (125, 55). Turned 90° clockwise, the sprite's right half-axis
    // (20 after scaling) points down and its up half-axis points right.
    const auto& v = quads.vertices();
    expectAt(v[0], {105.0f, 75.0f}, {0, 1});  // bottom-left of the sprite, now top-left on screen
    expectAt(v[1], {105.0f, 35.0f}, {1, 1});
    expectAt(v[2], {145.0f, 75.0f}, {0, 0});
    expectAt(v[3], {145.0f, 35.0f}, {1, 0});
}

TEST(ParticleQuads, ColoursArePremultipliedByTheTintAndClamped) {
    struct Case {
        Color4F particle;
        Color4F tint;
        Color4B expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {{1.0f, 0.5f, 0.0f, 0.5f}, {1, 1, 1, 0.5f}, {64, 32, 0, 64}},
        {{1.0f, 1.0f, 1.0f, 1.0f}, {1, 0, 0.5f, 1}, {255, 0, 128, 255}},
        {{1.2f, -0.1f, 0.5f, 1.5f}, {1, 1, 1, 1}, {255, 0, 128, 255}},  // overshoot after interpolation
        {{nan, 0.5f, 0.5f, nan}, {1, 1, 1, 1}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Particle p;
        p.color = c.particle;
        p.size = 4.0f;
        ParticleQuads quads;
        quads.build({p}, AffineTransform::IDENTITY, AffineTransform::IDENTITY, c.tint);
        for (const Vertex& v : quads.vertices()) EXPECT_EQ(v.color, c.expected);
    }
}

TEST(ParticleQuads, IndicesMakeTwoTrianglesPerQuad) {
    ParticleQuads quads;
    std::vector<Particle> particles(3);
    quads.build(particles, AffineTransform::IDENTITY, AffineTransform::IDENTITY, Color4F::WHITE);
    particles.resize(2);
    quads.build(particles, AffineTransform::IDENTITY, AffineTransform::IDENTITY, Color4F::WHITE);
    EXPECT_EQ(quads.vertices().size(), 8u);
    ASSERT_EQ(quads.indexCount(), 12u);
    const std::vector<uint16_t> firstTwo(quads.indices().begin(), quads.indices().begin() + 12);
    EXPECT_EQ(firstTwo, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
}
