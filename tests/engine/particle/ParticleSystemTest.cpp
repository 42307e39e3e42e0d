/*
 * Runs particle systems inside a booted scene, with a renderer that records its draws instead of
 * showing them. Tests load a system from a plist through add(), step or advance the clock, then
 * check its getters, the emitter's live particles or the draws of the last frame. The director
 * owns the renderer, and the fixture keeps plain pointers to it and to the scene. The worked
 * numbers take a step as 1/60 s, so a birth interval of a quarter second is 15 steps and a full
 * particle life is 60.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/particle/ParticleSystem.h"
#include "engine/particle/ParticleTexture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"
#include "harness/Harness.h"
#include "harness/RecordingRenderer.h"
#include "harness/LogCapture.h"

using namespace stage;
using stage::test::LogCapture;
using stage::test::RecordingRenderer;

namespace {

// gravity.plist: at (160, 240), 4 particles of 1 s, 4 births a second, straight up at 100 points/s
// under a gravity of −40, 16 points wide, white fading out. radial.plist: the same source and
// pool, circling from radius 100 to 20 at 90°/s from angle 0. burst.plist: gravity.plist for 0.5 s.
constexpr float kNear = 0.02f;

// Finds the particle with the least life left, which is the oldest because the particles here
// start with the same 1 s. At least one particle must be alive, since min_element on an empty list
// gives end(), which must not be dereferenced. The result refers to the emitter's own particle, so
// copy any value that has to be compared after a later step.
const Particle& oldest(const ParticleSystem& system) {
    const auto& all = system.emitter().particles();
    return *std::min_element(all.begin(), all.end(),
                             [](const Particle& a, const Particle& b) { return a.timeToLive < b.timeToLive; });
}

// Each quad owns four consecutive vertices, so quad 2 reads vertices 8 to 11. The mean of the
// corners is the centre whatever the quad's size or rotation.
Vec2 centreOf(const RecordingRenderer::Draw& draw, std::size_t quad) {
    Vec2 sum;
    for (std::size_t i = 0; i < 4; ++i) sum += draw.vertices[quad * 4 + i].position;
    return sum / 4.0f;
}

}  // namespace

class ParticleSystemTest : public test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        auto renderer = std::make_unique<RecordingRenderer>();
        // Taken before the move below, which leaves the local unique_ptr empty. The director owns
        // the recorder from then on, and this pointer only observes it.
        renderer_ = renderer.get();
        Director::getInstance()->setRenderer(std::move(renderer));
        scene_ = boot(Scene::create());
    }

    // Uses EXPECT because the ASSERT macros return without a value and so cannot be used in a
    // function that returns a pointer. The caller does not own the result; a test that reads a
    // system after it may have left the scene holds it in a RefPtr.
    ParticleSystem* add(const std::string& file) {
        ParticleSystem* system = ParticleSystem::create(file);
        EXPECT_NE(system, nullptr);
        scene_->addChild(system);
        return system;
    }
    // Steps until the system's first particle is born (it is then 0 s old, at its origin).
    void stepUntilBorn(const ParticleSystem* system) {
        // The cap of 600 steps turns a system that never emits into a failed assertion below
        // instead of an endless loop.
        for (int i = 0; i < 600 && system->getParticleCount() == 0; ++i) step();
        ASSERT_GT(system->getParticleCount(), 0u);
    }
    const std::vector<RecordingRenderer::Draw>& lastFrame() const { return renderer_->lastFrame(); }

    RecordingRenderer* renderer_ = nullptr;
    Scene* scene_ = nullptr;
};

TEST_F(ParticleSystemTest, LoadsTheFileWithItsTextureAndStartsAtItsSourcePosition) {
    // Capturing starts before the load, so that anything logged while the file or its texture is
    // read would be caught by the last check.
    LogCapture log;
    ParticleSystem* system = add("particle/gravity.plist");
    EXPECT_EQ(system->getFileName(), "particle/gravity.plist");
    EXPECT_EQ(system->getPosition(), Vec2(160, 240));
    EXPECT_EQ(system->getTotalParticles(), 4);
    EXPECT_EQ(system->getEmissionRate(), 4.0f);
    EXPECT_EQ(system->getDuration(), EmitterConfig::kEndless);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPath(), "particle/dot.png");
    EXPECT_FALSE(system->getTexture()->isPlaceholder());
    EXPECT_TRUE(system->isActive());
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(ParticleSystemTest, ParticlesAreWhereTheModelPutsThemAfterHalfASecond) {
    struct Case {
        const char* file;
        Vec2 expected;  // in the scene, 30 frames after birth
    };
    // Gravity: after n steps of dt, y = speed·n·dt − g·dt²·n(n+1)/2 = 50 − 40·465/3600.
    // Radial: 45° round, radius 100 − 80·0.5 = 60.
    const float diagonal = 60.0f * std::sqrt(0.5f);
    // Gravity: 465 is 30·31/2, because each step changes the speed before it moves the particle.
    // That gives y = 240 + 50 − 5.167 = 284.833; the continuous formula would subtract 5 and miss
    // by far more than kNear. Radial: 60·√0.5 is about 42.43, so the point is (202.43, 282.43).
    const Case cases[] = {
        {"particle/gravity.plist", {160.0f, 240.0f + 50.0f - 40.0f * 465.0f / 3600.0f}},
        {"particle/radial.plist", {160.0f + diagonal, 240.0f + diagonal}},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = add(c.file);
        stepUntilBorn(system);
        step(30);
        const Particle& p = oldest(*system);
        EXPECT_NEAR(p.origin.x + p.position.x, c.expected.x, kNear) << c.file;
        EXPECT_NEAR(p.origin.y + p.position.y, c.expected.y, kNear) << c.file;
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieOutAndResetStartsAgain) {
    ParticleSystem* system = add("particle/gravity.plist");
    // Two seconds at four births a second with a life of 1 s keeps about four particles alive.
    // Asking for three leaves room for one that dies just before its successor is born.
    step(120);
    ASSERT_GE(system->getParticleCount(), 3u);

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    std::size_t previous = system->getParticleCount();
    // One step more than the 60 of a full life, so a particle born just before the stop is gone
    // even if rounding leaves it a sliver of time.
    for (int frame = 0; frame < 61; ++frame) {
        step();
        EXPECT_LE(system->getParticleCount(), previous) << "no births after a stop";
        previous = system->getParticleCount();
    }
    EXPECT_EQ(system->getParticleCount(), 0u) << "every particle lives 1 s at most";
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), scene_) << "without auto-remove a finished system stays";

    step(60);
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // 20 steps are a third of a second, longer than the quarter second between births, so at least
    // one particle must have appeared.
    step(20);
    EXPECT_GE(system->getParticleCount(), 1u);
    step(60);
    // This reset comes while particles are alive, unlike the first one, and the count is read
    // before any further step.
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u) << "a reset clears the live particles at once";
}

TEST_F(ParticleSystemTest, TimedSystemsStopOnTheirOwnAndCanRemoveThemselves) {
    struct Case {
        const char* file;
        bool autoRemove;
        bool endless;
        bool inSceneAt2s;
    };
    const Case cases[] = {
        {"particle/gravity.plist", true, true, true},   // endless: never finishes
        {"particle/burst.plist", false, false, true},   // finished, but kept
        {"particle/burst.plist", true, false, false},   // finished and gone
    };
    for (const Case& c : cases) {
        // The RefPtr keeps the system alive after auto-remove has taken it out of the scene, so
        // its state and parent can still be read below.
        RefPtr<ParticleSystem> system = add(c.file);
        system->setAutoRemoveOnFinish(c.autoRemove);
        // The checks fall at 0.45, 0.55 and 2.0 s. The first two lie on either side of the 0.5 s
        // duration of burst.plist; by the third, its last particle, born by 0.5 s and living 1 s,
        // has long died.
        advance(0.45f);
        EXPECT_TRUE(system->isActive()) << c.file;
        advance(0.1f);
        EXPECT_EQ(system->isActive(), c.endless) << c.file << " after its duration";
        EXPECT_EQ(system->getParent(), scene_) << c.file << ": live particles keep it in place";
        advance(1.45f);
        EXPECT_EQ(system->isActive(), c.endless) << c.file;
        EXPECT_EQ(system->getParent() == scene_, c.inSceneAt2s) << c.file;
        if (system->getParent()) system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, MovingTheSystemLeavesBornParticlesWhereTheyWere) {
    ParticleSystem* system = add("particle/gravity.plist");
    // Moved before the first birth, because a particle takes its origin from where the system is
    // when it is born.
    system->setPosition(100.0f, 100.0f);
    stepUntilBorn(system);
    step(10);
    system->setPosition(500.0f, 100.0f);
    // The first particle is now 26 steps old. Births are 15 steps apart, so the second came after
    // the move at step 10 and the third is not due until step 30, which makes the count exactly
    // two.
    step(16);
    ASSERT_EQ(system->getParticleCount(), 2u);

    ASSERT_EQ(lastFrame().size(), 1u);
    const RecordingRenderer::Draw& draw = lastFrame().front();
    std::vector<float> xs{centreOf(draw, 0).x, centreOf(draw, 1).x};
    // Sorted so that the checks do not depend on the order in which the particles are drawn.
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs[0], 100.0f, kNear) << "the first particle rises where it was born";
    EXPECT_NEAR(xs[1], 500.0f, kNear) << "the second is born at the new place";

    // The system's scale applies to every particle's offset and size, about its birth origin.
    const float height = oldest(*system).position.y;
    system->setScale(2.0f);
    Director::getInstance()->tick(0.0f);  // draws without moving anything
    const RecordingRenderer::Draw& scaled = lastFrame().front();
    for (std::size_t quad = 0; quad < 2; ++quad) {
        const Vertex* v = &scaled.vertices[quad * 4];
        EXPECT_NEAR(v[1].position.x - v[0].position.x, 32.0f, kNear) << "16 points wide, doubled";
        // The saved height belongs to the oldest particle only, so its quad is picked out by x
        // near 100. Its offset is doubled from the birth origin: a height of 30 would put the
        // centre at y = 160.
        if (std::fabs(centreOf(scaled, quad).x - 100.0f) < 1.0f) {
            EXPECT_NEAR(centreOf(scaled, quad).y, 100.0f + 2.0f * height, kNear);
        }
    }
}

TEST_F(ParticleSystemTest, PausingTheNodeFreezesIt) {
    ParticleSystem* system = add("particle/gravity.plist");
    stepUntilBorn(system);
    step(20);
    const std::size_t count = system->getParticleCount();
    // A copy, not a reference, since the particle itself is what must be seen to stay still.
    const Vec2 position = oldest(*system).position;
    system->pause();
    // 90 steps are longer than a whole life, so a system that was still running would have lost
    // this particle.
    step(90);
    EXPECT_EQ(system->getParticleCount(), count);
    EXPECT_EQ(oldest(*system).position, position);
    system->resume();
    step();
    EXPECT_NE(oldest(*system).position, position);
}

TEST_F(ParticleSystemTest, DrawsOneBatchOfPremultipliedQuadsWithTheFilesBlend) {
    ParticleSystem* system = add("particle/gravity.plist");
    ParticleSystem* glow = add("particle/additive.plist");
    system->setOpacity(128);
    step(50);
    ASSERT_EQ(lastFrame().size(), 2u) << "one draw command per system";
    // Draws are matched to systems by the order in which they were added: gravity first, then
    // additive.
    const RecordingRenderer::Draw& draw = lastFrame()[0];
    EXPECT_EQ(draw.texture, system->getTexture());
    EXPECT_EQ(draw.vertices.size(), system->getParticleCount() * 4);
    EXPECT_EQ(draw.indices.size(), system->getParticleCount() * 6);
    EXPECT_EQ(draw.blend, BlendFunc::ALPHA_PREMULTIPLIED) << "the file's 770/771 over premultiplied pictures";
    EXPECT_EQ(lastFrame()[1].blend, BlendFunc::ADDITIVE) << "770/1 is drawn as written";
    EXPECT_EQ(glow->getBlendFunc(), BlendFunc::ADDITIVE);

    // White fading from alpha 1 to 0 over 1 s, times opacity 128/255, premultiplied.
    const auto& particles = system->emitter().particles();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const float alpha = particles[i].timeToLive * 128.0f / 255.0f;  // its colour's alpha is its life left
        // Adding 0.5 before the cast rounds to the nearest value. With 0.5 s left, alpha is 0.251,
        // times 255 is 64, and 64.5 is cut to 64. The check allows a difference of 1, as the
        // drawing code may round at another point.
        const auto expected = static_cast<uint8_t>(alpha * 255.0f + 0.5f);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            const Color4B& colour = draw.vertices[i * 4 + corner].color;
            EXPECT_NEAR(colour.a, expected, 1);
            EXPECT_EQ(colour.r, colour.a) << "premultiplied white";
        }
    }

    system->setVisible(false);
    glow->removeFromParent();
    step();
    EXPECT_TRUE(lastFrame().empty()) << "a hidden system draws nothing";
}

TEST_F(ParticleSystemTest, TheEmbeddedPictureIsDecodedOnceAndCachedUnderTheTextureName) {
    LogCapture log;
    ParticleSystem* first = add("particle/embedded.plist");
    ParticleSystem* second = add("particle/embedded.plist");
    Texture2D* texture = first->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("embedded_dot.png"), texture);
    EXPECT_EQ(second->getTexture(), texture);
    // Asked before image() is called, which must still deliver the pixels although the texture
    // held none until then.
    EXPECT_FALSE(texture->holdsPixels()) << "the null renderer needs the size only";
    // Top row: opaque white, then red at half alpha, premultiplied.
    const Image* image = texture->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(image->rgba.begin(), image->rgba.begin() + 8),
              (std::vector<uint8_t>{255, 255, 255, 255, 128, 0, 0, 128}));
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

TEST_F(ParticleSystemTest, BrokenFilesGiveAQuietSystemOrAWhiteDotWithOneLogLine) {
    struct Case {
        const char* file;
        const char* logged;
        bool emits;  // true: the file is fine but its picture is not, so the white dot stands in
    };
    const Case cases[] = {
        {"particle/absent.plist", "missing particle \"particle/absent.plist\"", false},
        {"particle/not-xml.plist", "missing particle \"particle/not-xml.plist\" (is not XML", false},
        {"particle/no-texture.plist", "missing picture \"nowhere.png\" (no such file beside the particle file, "
                                      "no textureImageData; a white dot stands in)", true},
        {"particle/embedded-not-base64.plist", "\"not_base64.png\" (no such file beside the particle file, "
                                               "textureImageData is not base64", true},
        {"particle/embedded-not-image.plist", "\"not_an_image.png\" (no such file beside the particle file, "
                                              "textureImageData holds no PNG or JPEG picture", true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so the count of one line covers this file alone.
        LogCapture log;
        ParticleSystem* system = add(c.file);
        ASSERT_NE(system, nullptr) << c.file;
        // A full second gives the systems that emit time for several births, and shows that the
        // message is not repeated on every frame.
        step(60);
        EXPECT_EQ(log.lines().size(), 1u) << c.file << "\n" << log.joined();
        EXPECT_TRUE(log.has({c.logged})) << c.file << "\n" << log.joined();
        EXPECT_EQ(system->getParticleCount() > 0, c.emits) << c.file;
        EXPECT_EQ(lastFrame().size(), c.emits ? 1u : 0u) << c.file;
        if (c.emits) {
            EXPECT_EQ(system->getTexture(), whiteDotTexture()) << c.file;
        }
        EXPECT_EQ(system->isFinished(), !c.emits) << c.file << ": nothing will ever show";
        // Without this the next case would find this system's draw in lastFrame() as well and its
        // count would be wrong.
        system->removeFromParent();
    }
}
