// A short red burst drawn through the GL renderer: its particles show, in their blended colour, close
// around the emitter and nowhere far from it, and once they have all died the frame is clear again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GlTestContext.h"
#include "engine/base/Random.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Files.h"

namespace stage::test {
namespace {

// red-burst.plist: at (64, 64), 0.25 s of births at 48 a second, each living 0.5 s, flying out in
// any direction at 40 points/s, 6 points square, opaque red, plain alpha blending, white picture.
const Color4F kClear(0, 0, 1, 1);
const Color4B kBlue(0, 0, 255, 255);
const Vec2 kEmitter(64, 64);
constexpr float kStep = 1.0f / 60.0f;

class ParticlePixelTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        Files::instance().setSearchPaths({std::string(STAGE_FIXTURES_DIR)});
        Random::shared().seed(7);
        root = Node::create();
        system = ParticleSystem::create("particle/red-burst.plist");
        ASSERT_NE(system, nullptr);
        root->addChild(system);
    }
    void TearDown() override {
        Files::instance().setSearchPaths({});
        GlTest::TearDown();
    }

    void advance(float seconds) {
        for (int i = 0, n = int(std::lround(seconds / kStep)); i < n; ++i) system->update(kStep);
    }

    RefPtr<Node> root;
    ParticleSystem* system = nullptr;
};

TEST_F(ParticlePixelTest, BurstShowsNearTheEmitterInItsBlendedColourAndClearsWhenDone) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B shown;  // an opaque red particle over the blue clear colour
    };
    const Case cases[] = {
        {"plain alpha", BlendFunc::ALPHA_NON_PREMULTIPLIED, Color4B(255, 0, 0, 255)},
        {"additive", {BlendFunc::SRC_ALPHA, BlendFunc::ONE}, Color4B(255, 0, 255, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system->resetSystem();
        Random::shared().seed(7);
        system->setBlendFunc(c.blend);

        // 0.3 s in: a dozen particles, none more than 12 points out, so none drawn beyond about 17.
        advance(0.3f);
        ASSERT_GT(system->getParticleCount(), 6u);
        Image burst = drawFrame(root.get(), kClear);
        int near = 0, far = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float distance = Vec2(float(x) + 0.5f, float(y) + 0.5f).distance(kEmitter);
                const Color4B pixel = pixelAt(burst, x, y);
                if (distance <= 18.0f)
                    near += colorNear(pixel, c.shown, 8) ? 1 : 0;
                else if (distance >= 24.0f)
                    far += colorNear(pixel, kBlue) ? 0 : 1;
            }
        }
        EXPECT_GT(near, 100) << "a dozen 6 × 6 particles should cover well over a hundred pixels";
        EXPECT_EQ(far, 0);

        // Births stop at 0.25 s and the last born die by 0.75 s.
        advance(0.6f);
        EXPECT_TRUE(system->isFinished());
        Image after = drawFrame(root.get(), kClear);
        int left = 0;
        for (int y = 0; y < kSize; y += 2)
            for (int x = 0; x < kSize; x += 2) left += colorNear(pixelAt(after, x, y), kBlue) ? 0 : 1;
        EXPECT_EQ(left, 0);
    }
}

}  // namespace
}  // namespace stage::test
