/*
 * Checks how the game squashes scenes vertically to free a strip for a banner, and how the ratio
 * is stored and carried from scene to scene. A squash scales the running scene and saves the
 * ratio; scenes that later replace it take the saved ratio, while the first scene and pushed
 * scenes do not. During a transition the ratio moves to the transition node, so the scenes inside
 * are not squashed twice. The tests run frames between a scene change and its checks, because the
 * change takes effect in a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "game/core/SceneRatio.h"
#include "game/kit/ExitPopupNavigation.h"
#include "game/kit/TransitionRoundFade.h"
#include "harness/GameFixture.h"

namespace game {
namespace {

class SceneRatioTest : public test::GameFixture {
protected:
    // Stores full height first, so any squash a test sees comes from its own steps.
    void SetUp() override {
        GameFixture::SetUp();
        settings().setFloat("Scale_Ratio", 1.0f);
        installSceneRatio();
    }

    static stage::Scene* running() { return director().getRunningScene(); }
    // Runs a frame so that the replacement is already the running scene when it is returned.
    static stage::Scene* replaceWithNewScene() {
        stage::Scene* scene = newGameScene();
        director().replaceScene(scene);
        frame();
        EXPECT_EQ(running(), scene);
        return scene;
    }
};

// Zero, negative, NaN and infinite values, a missing key and text that is no number all read as 1,
// so a damaged setting cannot flatten, flip or lose a scene.
TEST_F(SceneRatioTest, AStoredRatioThatIsNoRatioReadsAsFullHeight) {
    struct Case {
        float stored;
        float read;
    };
    const Case cases[] = {{0.91f, 0.91f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {-0.5f, 1.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f},
                          {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const Case& c : cases) {
        settings().setFloat("Scale_Ratio", c.stored);
        EXPECT_FLOAT_EQ(storedSceneRatio(), c.read) << c.stored;
    }
    settings().remove("Scale_Ratio");
    EXPECT_FLOAT_EQ(storedSceneRatio(), 1.0f);
    settings().setString("Scale_Ratio", "tall");
    EXPECT_FLOAT_EQ(storedSceneRatio(), 1.0f);
}

// The band starts at the frame's top edge, y 1024, and is 150 high. Squashed to 0.91 from the
// bottom edge, the frame ends at 931.84 and the band reaches from there to 1068.34, which covers
// the freed strip up to 1024.
TEST_F(SceneRatioTest, ScenesStandOnTheirBottomEdgeWithABandAboveTheFrame) {
    stage::Scene* scene = newGameScene();
    EXPECT_EQ(scene->getAnchorPoint(), (stage::Vec2{0.5f, 0.0f}));
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    stage::Node* band = scene->getChildren().front();
    // The high order draws the band over the scene's other children.
    EXPECT_EQ(band->getLocalZOrder(), 10000);
    EXPECT_EQ(band->getPosition(), (stage::Vec2{0, 1024}));
    EXPECT_EQ(band->getContentSize(), (stage::Size{1024, 150}));
    EXPECT_EQ(band->getColor(), stage::Color3B::BLACK);
    EXPECT_EQ(band->getOpacity(), 255);
}

TEST_F(SceneRatioTest, TheHomeMenuSquashesOnceAndEveryLaterSceneArrivesSquashed) {
    EXPECT_FALSE(squashRunningSceneOnce());  // no scene yet: nothing to squash
    // The flag stays unset after a call without a scene, so a later call can still do the squash.
    EXPECT_FALSE(isFirstTimeScale);

    stage::Scene* first = newGameScene();
    director().runWithScene(first);
    frame();
    EXPECT_FLOAT_EQ(first->getScaleY(), 1.0f);

    EXPECT_TRUE(squashRunningSceneOnce());
    EXPECT_FLOAT_EQ(first->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 0.91f);
    EXPECT_TRUE(isFirstTimeScale);

    stage::Scene* next = replaceWithNewScene();
    EXPECT_FLOAT_EQ(next->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(next->getScaleX(), 1.0f);

    // A second home menu squashes nothing further.
    settings().setFloat("Scale_Ratio", 0.5f);
    // The result is true again although the stored 0.5 is not applied, so true does not mean that
    // this call changed the scale.
    EXPECT_TRUE(squashRunningSceneOnce());
    EXPECT_FLOAT_EQ(next->getScaleY(), 0.91f);
}

// Each case starts from the running scene at 0.91, goes through a transition and ends with the
// incoming scene at 0.91, which is what the next case starts from.
TEST_F(SceneRatioTest, ATransitionShowsSquashedWithTheOutgoingSceneBackAtFullHeightInside) {
    struct Case {
        const char* name;
        stage::Scene* (*make)(stage::Scene* incoming);
    };
    const Case cases[] = {
        {"round fade", [](stage::Scene* in) -> stage::Scene* { return TransitionRoundFade::create(1.0f, in); }},
        {"plain fade to the level select", [](stage::Scene*) -> stage::Scene* {
             // This function builds its own scene and replaces the running one itself, so null
             // tells the loop not to replace again.
             replaceWithLevelScreen();
             return nullptr;
         }},
    };
    director().runWithScene(newGameScene());
    frame();
    squashRunningSceneOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Scene* outgoing = running();
        ASSERT_FLOAT_EQ(outgoing->getScaleY(), 0.91f);
        // An action on the scene node itself stops; its children's go on.
        outgoing->runAction(stage::DelayTime::create(5.0f));
        stage::Node* child = stage::Node::create();
        outgoing->addChild(child);
        child->runAction(stage::DelayTime::create(5.0f));
        stage::Scene* incoming = newGameScene();
        if (stage::Scene* transition = c.make(incoming)) director().replaceScene(transition);
        frame();
        auto* transition = dynamic_cast<stage::TransitionScene*>(running());
        ASSERT_NE(transition, nullptr);
        // The level select case ignores the scene made above, so the real incoming one is read
        // from the transition.
        incoming = transition->getInScene();

        EXPECT_FLOAT_EQ(transition->getScaleY(), 0.91f);
        EXPECT_EQ(transition->getAnchorPoint(), (stage::Vec2{0.5f, 0.0f}));
        // Had the scenes kept their own 0.91 under the transition's, they would show at about 0.83
        // of full height.
        EXPECT_FLOAT_EQ(outgoing->getScaleY(), 1.0f);
        EXPECT_FLOAT_EQ(incoming->getScaleY(), 1.0f);
        // Only the action on the outgoing scene node is gone; the child's equally long delay shows
        // that the reset does not reach down the tree.
        EXPECT_EQ(outgoing->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
        // The transition draws both scenes under its own transform: each squashed once.
        EXPECT_FLOAT_EQ(transition->getScaleY() * outgoing->getScaleY(), 0.91f);
        EXPECT_FLOAT_EQ(transition->getScaleY() * incoming->getScaleY(), 0.91f);
        // Its own band covers the strip the squash frees at the top of the window.
        std::vector<stage::ColorLayer*> bands = findAll<stage::ColorLayer>(transition);
        // The scenes inside carry bands with the same order, so the parent must be checked as
        // well.
        auto band = std::find_if(bands.begin(), bands.end(),
                                 [&](stage::ColorLayer* layer) {
            return layer->getParent() == transition && layer->getLocalZOrder() == 10000;
        });
        ASSERT_NE(band, bands.end());
        // Measured in the window, the band must begin no higher than 931.84 and end no lower than
        // 1024, or a gap would show.
        stage::Vec2 bandBottom = (*band)->convertToWorldSpace(stage::Vec2::ZERO);
        stage::Vec2 bandTop = (*band)->convertToWorldSpace({0.0f, (*band)->getContentSize().height});
        EXPECT_LE(bandBottom.y, 0.91f * 1024.0f + 0.01f);
        EXPECT_GE(bandTop.y, 1024.0f);

        // Enough frames for the transition to finish and hand over to the incoming scene, which
        // then takes the ratio itself.
        for (int i = 0; i < 70; ++i) frame();
        EXPECT_EQ(running(), incoming);
        EXPECT_FLOAT_EQ(incoming->getScaleY(), 0.91f);
    }
}

// A stored 0.91 is not applied by runWithScene or pushScene, unlike replaceScene in the tests
// above.
TEST_F(SceneRatioTest, TheFirstSceneAndPushedScenesTakeNoRatio) {
    settings().setFloat("Scale_Ratio", 0.91f);
    stage::Scene* first = newGameScene();
    director().runWithScene(first);
    frame();
    EXPECT_FLOAT_EQ(first->getScaleY(), 1.0f);

    stage::Scene* pushed = newGameScene();
    director().pushScene(pushed);
    frame();
    EXPECT_EQ(running(), pushed);
    EXPECT_FLOAT_EQ(pushed->getScaleY(), 1.0f);
}

TEST_F(SceneRatioTest, TheHostsBannerReAnchorsAndSquashesUnlessTheSceneStandsAtItsScale) {
    director().runWithScene(newGameScene());
    frame();

    ScalePixels = 100.0f;  // the load value against a scene at full height: nothing to do
    squashForBanner();
    EXPECT_FLOAT_EQ(running()->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 1.0f);

    // With this setting on, the scene is anchored at its top edge, so the squash frees the strip
    // at the bottom.
    settings().setBool("Ad_Gravity_Bottom", true);
    ScalePixels = 51.0f;
    squashForBanner();
    EXPECT_EQ(running()->getAnchorPoint(), (stage::Vec2{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(running()->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 0.91f);

    // Only the running scene is re-anchored; later scenes keep their bottom anchor.
    settings().setBool("Ad_Gravity_Bottom", false);
    stage::Scene* next = replaceWithNewScene();
    EXPECT_EQ(next->getAnchorPoint(), (stage::Vec2{0.5f, 0.0f}));
    EXPECT_FLOAT_EQ(next->getScaleY(), 0.91f);
}

}  // namespace
}  // namespace game
