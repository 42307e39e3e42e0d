/*
 * Drives the application through start-up and through background and foreground changes, and
 * checks what these leave in the settings store, the director, the audio recorder and the device
 * globals. A test that needs state from an earlier run, or a certain window size, sets it before
 * the launch, because start-up reads it there. Later steps act on the application object that the
 * launch returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "game/core/SceneRatio.h"
#include "game/shell/GameApplication.h"
#include "harness/GameFixture.h"

namespace game {
namespace {

using stage::AudioCall;

class GameApplicationTest : public test::GameFixture {
protected:
    // Names no first scene, so the application's own one runs. The start-up result is dropped
    // here; the first-launch test checks it.
    GameApplication& launch() {
        GameApplication& app = startGameApplication();
        app.applicationDidFinishLaunching();
        return app;
    }
};

TEST_F(GameApplicationTest, FirstLaunchStoresTheStartValues) {
    director().reset();  // no design resolution yet, as on a new window
    director().setFrameSize(1536, 2048);
    stage::Scene* splash = newGameScene();
    GameApplication& app = startGameApplication();
    // Has to come before the launch, which runs the scene at once.
    app.setFirstScene([splash] { return splash; });
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    // 1000 and 1 stand for an empty atlas log: the next atlas loaded puts its name under key
    // "1000" and takes slot 1.
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_TRUE(settings().has("IsAppOpenFirsTime_Spine"));
    // The fallback is true, so reading false proves that the value was stored and not merely
    // absent.
    EXPECT_FALSE(settings().getBool("IsAppOpenFirsTime_Spine", true));
    EXPECT_FLOAT_EQ(settings().getFloat("AdScaleRatio"), 1.0f);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 1.0f);
    EXPECT_FALSE(settings().getBool("Ad_Gravity_Bottom", true));
    EXPECT_TRUE(settings().has("Ad_Gravity_Bottom"));

    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
    EXPECT_FALSE(director().isDisplayStats());
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    // The 1536 x 2048 frame gives a design size of half that on each side.
    EXPECT_EQ(director().getWinSize(), (stage::Size{768, 1024}));
    // The first scene runs at once, without a transition.
    EXPECT_EQ(director().getRunningScene(), splash);
    EXPECT_EQ(stage::Application::instance(), &app);

    // Later scenes take the stored ratio.
    settings().setFloat("Scale_Ratio", 0.91f);
    // Made after the ratio changed, so 0.91 on it shows that the store is read again and the 1.0
    // of start-up is not kept.
    stage::Scene* next = newGameScene();
    director().replaceScene(next);
    frame();
    EXPECT_FLOAT_EQ(next->getScaleY(), 0.91f);
}

TEST_F(GameApplicationTest, TheFirstSceneIsAGameSceneAnchoredAtItsBottom) {
    launch();
    stage::Scene* running = director().getRunningScene();
    ASSERT_NE(running, nullptr);
    // With the anchor at the middle of the bottom edge, a vertical scale below 1 leaves the bottom
    // in place and frees room at the top only.
    EXPECT_EQ(running->getAnchorPoint(), (stage::Vec2{0.5f, 0.0f}));
}

TEST_F(GameApplicationTest, StartUpClearsTheFlagsOfTheAtlasesAnEarlierRunCached) {
    // The loop writes the log of a run that cached three atlases: names under keys 1000 to 1002,
    // each with its flag and its slot, 1 to 3.
    const char* atlases[] = {"Propose_View.atlas", "Girl.atlas", "welldone.atlas"};
    for (int i = 0; i < 3; ++i) {
        settings().setString(std::to_string(1000 + i), atlases[i]);
        settings().setBool(std::string("SpineDataFlag_") + atlases[i], true);
        settings().setInt(std::string("SpineDataIndexNumber_") + atlases[i], i + 1);
    }
    // One past the last logged key, as 4 is one past the last slot used. The clearing stops before
    // this key.
    settings().setInt("SpineResetData", 1003);
    settings().setInt("SpineIndex", 4);
    // Two edges of the clearing: a flag whose atlas no key names stays set, and the name under
    // 1003, already past the end, must not get a flag written for it.
    settings().setBool("SpineDataFlag_Unlogged.atlas", true);
    settings().setString("1003", "Beyond.atlas");
    settings().setBool("UserRatingDone", true);

    launch();

    for (const char* atlas : atlases) {
        EXPECT_TRUE(settings().has(std::string("SpineDataFlag_") + atlas));
        EXPECT_FALSE(settings().getBool(std::string("SpineDataFlag_") + atlas, true)) << atlas;
    }
    EXPECT_TRUE(settings().getBool("SpineDataFlag_Unlogged.atlas"));
    EXPECT_FALSE(settings().has("SpineDataFlag_Beyond.atlas"));
    EXPECT_TRUE(settings().getBool("UserRatingDone"));
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
}

TEST_F(GameApplicationTest, LaunchSetsTheDeviceClassFromTheRealWindow) {
    // Set before the launch, which works out the device class. The globals then hold the window's
    // own 640 x 1136, not a design size.
    director().setFrameSize(640, 1136);
    launch();
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Width, 130);
    EXPECT_EQ(GlobalSizeX, 640.0f);
    EXPECT_EQ(GlobalSizeY, 1136.0f);
}

TEST_F(GameApplicationTest, BackgroundPausesAndMutesAndTheSwitchesDecideTheReturn) {
    struct Case {
        int music;
        int effects;
        float musicVolume;
        float effectsVolume;
    };
    // Each pair of switches with the volumes due on return: a switch at 1 gives full volume, at 0
    // silence, independently of the other.
    const Case cases[] = {{1, 1, 1.0f, 1.0f}, {0, 1, 0.0f, 1.0f}, {1, 0, 1.0f, 0.0f}, {0, 0, 0.0f, 0.0f}};
    GameApplication& app = launch();
    for (const Case& c : cases) {
        game::music = c.music;
        game::effects = c.effects;
        // Half volume is neither result, so a volume left untouched would fail the checks. The
        // setter is itself recorded, hence the clearing after it.
        audio().setBackgroundMusicVolume(0.5f);
        audio().clearCalls();

        app.applicationDidEnterBackground();
        EXPECT_TRUE(director().isPaused());
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.0f);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), 0.0f);
        // Exactly three calls, in this order: the effects are paused before either volume drops to
        // 0.
        ASSERT_EQ(audio().calls().size(), 3u);
        EXPECT_EQ(audio().calls()[0].op, AudioCall::Op::PauseAllEffects);
        EXPECT_EQ(audio().calls()[1].op, AudioCall::Op::EffectsVolume);
        EXPECT_EQ(audio().calls()[2].op, AudioCall::Op::MusicVolume);

        // Cleared again so that the front of the list is the first call of the return.
        audio().clearCalls();
        app.applicationWillEnterForeground();
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", effects " << c.effects);
        EXPECT_FALSE(director().isPaused());
        EXPECT_EQ(audio().calls().front().op, AudioCall::Op::ResumeAllEffects);
        EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), c.musicVolume);
        EXPECT_FLOAT_EQ(audio().getEffectsVolume(), c.effectsVolume);
    }
}

}  // namespace
}  // namespace game
