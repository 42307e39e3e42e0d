// The demonstration screen as a tester reaches it: registered by name, narration first, then hints,
// a burst on the circle and a round fade to a fresh copy.
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/runtime/Director.h"
#include "game/kit/HintAnimation.h"
#include "game/kit/IntroScreen.h"
#include "game/kit/KitDemo.h"
#include "game/kit/KitScenes.h"
#include "game/kit/SpriteWithHue.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/shell/LevelRegistry.h"
#include "harness/LogCapture.h"

namespace game::test {
namespace {

// Plays one demonstration from registration to replacement as a single ordered script, in which
// each stage starts from the state the previous one left. Nodes are found by tag, type or picture
// file and tapped through the running scene. The registry is a shared instance, so it is emptied
// before the kit scenes are registered and again after the test, and no entry leaks between tests.
// The log capture is a member, so it also covers set-up.
class KitDemoTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        LevelRegistry::instance().clear();
        registerKitScenes(LevelRegistry::instance());
    }
    void TearDown() override {
        LevelRegistry::instance().clear();
        KitTest::TearDown();
    }
    stage::test::LogCapture quiet;
};

TEST_F(KitDemoTest, NarratesThenHintsBurstsAndFadesRoundToItself) {
    stage::Director* director = stage::Director::getInstance();
    director->replaceScene(LevelRegistry::instance().makeScene("KitDemo"));
    step();
    auto* demo = dynamic_cast<KitDemo*>(runningLayer());
    ASSERT_NE(demo, nullptr);
    auto* intro = dynamic_cast<IntroScreen*>(demo->getChildByTag(1010));
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->getLocalZOrder(), 10000);

    advance(1.5f);
    // An id of 0 would mean the file was never played, so this proves the narration began within
    // 1.5 s.
    EXPECT_NE(lastEffectId("This is the scene kit.mp3"), 0u);
    tapOn(intro->getSkipButton());
    advance(1.0f);
    EXPECT_EQ(demo->getChildByTag(1010), nullptr);
    HintAnimation* hints = findFirst<HintAnimation>();
    ASSERT_NE(hints, nullptr);
    EXPECT_TRUE(hints->getTapHand()->isVisible());

    SpriteWithHue* circle = findFirst<SpriteWithHue>();
    ASSERT_NE(circle, nullptr);
    float hue = circle->getHue();
    step();
    // One frame is enough to see the hue grow.
    EXPECT_GT(circle->getHue(), hue);
    tapOn(circle);
    step();
    EXPECT_EQ(findAll<stage::ParticleSystem>().size(), 1u);

    tapOn(findByFile("Setting_Level.png"));
    advance(0.5f);
    // Half a second in, the running scene is still the transition itself; after another second the
    // new layer has taken over.
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(runningScene()), nullptr);
    advance(1.0f);
    auto* fresh = dynamic_cast<KitDemo*>(runningLayer());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, demo);
}

}  // namespace
}  // namespace game::test
