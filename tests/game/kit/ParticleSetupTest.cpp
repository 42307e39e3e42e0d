// Completion particles: the burst after its delay, phase and tool kinds with their sounds, and a
// pending burst asked for again.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Texture.h"
#include "game/kit/ParticleSetup.h"

namespace game::test {
namespace {

// Asks one ParticleSetup node for bursts, lets the delay run out and inspects what appeared
// beneath it. The node hangs on the running layer, which exists only after the base set-up. Bursts
// are collected from under this node alone, and sounds come from the recorded audio calls.
class ParticleSetupTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        particles = ParticleSetup::create();
        layer->addChild(particles, 50);
    }

    std::vector<stage::ParticleSystem*> bursts() const { return findAll<stage::ParticleSystem>(particles); }

    ParticleSetup* particles = nullptr;
};

TEST_F(ParticleSetupTest, EachKindShowsWhereAndWithTheSoundItShould) {
    // Every case asks for (200, 300), but the phase burst ignores that and appears at (384, 1024),
    // the top centre of a 768 x 1024 window. It also sounds with withSound false; the flag
    // silences only the tool burst.
    const struct {
        const char* name;
        bool phase;
        bool withSound;
        bool threeArguments;
        const char* sound;  // nullptr: silent
        const char* file;
        stage::Vec2 position;
        int z;
    } cases[] = {
        {"phase", true, false, false, "particle.mp3", "PhaseCompleteParticle.plist", {384, 1024}, 9990},
        {"tool", false, true, false, "particle 1.mp3", "ToolCompleteParticle.plist", {200, 300}, 10000},
        {"silent tool", false, false, false, nullptr, "ToolCompleteParticle.plist", {200, 300}, 10000},
        {"three arguments", false, false, true, "particle 1.mp3", "ToolCompleteParticle.plist", {200, 300}, 10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audio().clearCalls();
        // Finished bursts stay as children, so the last case's burst would spoil the count.
        particles->removeAllChildren();
        if (c.threeArguments)
            particles->ResetParticle(c.phase, {200, 300}, 0.14f);
        else
            particles->ResetParticle(c.phase, {200, 300}, 0.14f, c.withSound);
        // The 0.14 s delay ends between the eighth and ninth step: at 1/60 s each, those fall at
        // 0.133 and 0.150.
        step(8);
        EXPECT_TRUE(bursts().empty());
        EXPECT_TRUE(effectsPlayed().empty());
        step();
        ASSERT_EQ(bursts().size(), 1u);
        stage::ParticleSystem* burst = bursts().front();
        EXPECT_EQ(burst->getFileName(), c.file);
        EXPECT_EQ(burst->getPosition(), c.position);
        EXPECT_EQ(burst->getLocalZOrder(), c.z);
        EXPECT_EQ(effectsPlayed(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    }
}

TEST_F(ParticleSetupTest, AskingAgainWhilePendingGivesOneBurstLaterWithTheNewSettings) {
    particles->ResetParticle(false, {100, 100}, 1.0f);
    advance(0.1f);
    particles->ResetParticle(true, {500, 500}, 1.0f, false);
    // The second request came at 0.1 s and is due at 1.1 s. This stops at about 1.05 s, past the
    // first deadline of 1.0 s.
    advance(0.95f);
    EXPECT_TRUE(bursts().empty()) << "the first call's time has passed, but it was moved";
    step(3);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(bursts().front()->getFileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"particle.mp3"});
    advance(2.0f);
    EXPECT_EQ(bursts().size(), 1u);
}

TEST_F(ParticleSetupTest, FinishedBurstsStayInTheLayer) {
    for (int i = 0; i < 20; ++i) {
        // Each request needs its own step, because a second one made while the first is pending
        // would merge with it.
        particles->ResetParticle(false, {100, 100}, 0.0f, false);
        step();
    }
    advance(5.0f);
    ASSERT_EQ(bursts().size(), 20u);
    for (stage::ParticleSystem* burst : bursts()) EXPECT_TRUE(burst->isFinished());
}

}  // namespace
}  // namespace game::test
