/*
 * Drives one continuous session by taps, frames and the back key: launch, splash, home menu, level
 * select with its two pages, home again, then a pushed scene. Along the way it checks which screen
 * runs, how high the scene is scaled and what the audio has recorded. The stages build on each
 * other, since each starts from the scene, the stored ratio and the sounds the one before it left,
 * so a changed wait shifts all that follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/shell/GameApplication.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/MainScreen.h"
#include "game/shell/SplashScreen.h"
#include "game/shell/screens/ScreensFixture.h"

namespace game {
namespace {

class PlaythroughTest : public test::ScreensTest {
protected:
    void launch() { startGameApplication().applicationDidFinishLaunching(); }
    float storedRatio() const { return settings().getFloat("Scale_Ratio"); }
    // Checks for a subsequence: other effects may lie between the expected ones. The search
    // resumes one past each match, so a file listed twice needs two separate plays; against plays
    // a, x, b the list {a, b} passes and {a, a} fails.
    bool playedInOrder(const std::vector<std::string>& expected) const {
        std::vector<std::string> played = effectsPlayed();
        auto at = played.begin();
        for (const std::string& file : expected) {
            at = std::find(at, played.end(), file);
            if (at == played.end()) return false;
            ++at;
        }
        return true;
    }
};

TEST_F(PlaythroughTest, SplashHomePlayAndTheLevelSelectsSecondPage) {
    launch();
    ASSERT_NE(runningAs<SplashScreen>(), nullptr);
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);

    // Stops on the very frame the home menu becomes the running layer, within 90 frames or 1.5 s.
    // A fixed advance could run past it and miss the one frame still at full height.
    for (int frame = 0; frame < 90 && !runningAs<MainScreen>(); ++frame) step();
    auto* home = runningAs<MainScreen>();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(inTransition());
    // The frame the home menu came in on was drawn at full height; the next one is squashed for the
    // banner, and the ratio is kept for every later scene.
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(storedRatio(), 1.0f);
    step();
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), kBannerSquash);
    EXPECT_FLOAT_EQ(storedRatio(), kBannerSquash);
    EXPECT_TRUE(isFirstTimeScale);

    advance(4.0f);
    EXPECT_EQ(audio().backgroundMusicFile(), "main screen music.mp3");
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
    tapOn(home->getPlayButton());
    advance(1.8f);
    auto* levels = runningAs<LevelScreen>();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(inTransition());
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), kBannerSquash);
    EXPECT_EQ(runningScene()->getAnchorPoint(), (stage::Vec2{0.5f, 0.0f}));

    advance(2.2f);
    tapOn(levels->getNextButton());
    advance(1.6f);
    EXPECT_EQ(LevelCounter, 2);
    // At least 1 rather than exactly 1, so a button scaled above its normal size passes too.
    EXPECT_GE(levels->getLevelButton(10)->getScaleX(), 1.0f);
    tapOn(levels->getPrevButton());
    advance(1.6f);
    EXPECT_EQ(LevelCounter, 1);
    EXPECT_GE(levels->getLevelButton(4)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(levels->getLevelButton(10)->getScaleX(), 0.0f);

    EXPECT_TRUE(playedInOrder({"Titiel_Android.mp3", "particle 1.mp3", "common pick.mp3", "common pick.mp3"}));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // Back home: the ratio stays, nothing squashes twice; a pushed scene keeps its own height.
    back();
    advance(1.1f);
    ASSERT_NE(runningAs<MainScreen>(), nullptr);
    step();
    EXPECT_FLOAT_EQ(runningScene()->getScaleY(), kBannerSquash);
    stage::Scene* pushed = newGameScene();
    director().pushScene(pushed);
    // The pushed scene is looked at only after a frame has run, so the ratio hook has had its
    // chance to squash it.
    step();
    EXPECT_EQ(runningScene(), pushed);
    EXPECT_FLOAT_EQ(pushed->getScaleY(), 1.0f);
}

}  // namespace
}  // namespace game
