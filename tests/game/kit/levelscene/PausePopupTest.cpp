// The pause path and the pause popup: one popup per press, a frozen scene under it, No resuming
// where the scene stood, Yes leaving for the level select with the scene still frozen.
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelSceneFixture.h"
#include "engine/action/ScaleTo.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/MoreAppBTNCommon.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

using stage::AudioCall;

// Takes the scene as an argument, so the scene-changed observer can ask about the scene it is
// handed.
bool sceneIsLevelScreen(stage::Scene* scene) {
    return scene && !scene->getChildren().empty() && dynamic_cast<LevelScreen*>(scene->getChildren().front());
}

// Two taps come in the same moment and a third 0.2 s later, while the press may still be playing.
// All three must yield one popup and one pick sound, and none may reach the scene's own touch
// handler.
TEST_F(LevelSceneTest, TwoFastTapsOnThePauseButtonOpenOnePopup) {
    TestLevel* scene = bootLevel();
    tapOn(scene->getPauseButton());
    tapOn(scene->getPauseButton());
    advance(0.2f);
    tapOn(scene->getPauseButton());
    advance(1.0f);
    EXPECT_EQ(popups<ExitPopUp1>().size(), 1u);
    EXPECT_EQ(effectCount("common pick.mp3"), 1);
    EXPECT_EQ(scene->getChildByTag(kModalTag), popups<ExitPopUp1>().front());
    EXPECT_EQ(popups<ExitPopUp1>().front()->getLocalZOrder(), kModalZ);
    EXPECT_FALSE(IsWellDonePopup);
    EXPECT_EQ(scene->touchesBegan, 0);
}

// Runs each guard against a button that is ready, faded or busy and against the class's own check,
// and expects a popup only where the guard's conditions hold.
TEST_F(LevelSceneTest, TheRowsGuardDecidesWhetherATapOnThePauseButtonPauses) {
    enum class Button { Ready, Faded, Busy };
    struct Case {
        const char* name;
        PauseGuard guard;
        Button button;
        bool checkHolds;
        bool pauses;
    };
    // The values that should not matter are set against the result. Plain Opacity pauses although
    // the check fails, and Idle pauses although the button is faded, so a guard that consulted too
    // much would fail here. Faded means 254, one below full, so the opacity test has no tolerance.
    const Case cases[] = {
        {"opacity, at 255", PauseGuard::Opacity, Button::Ready, false, true},
        {"opacity, at 254", PauseGuard::Opacity, Button::Faded, true, false},
        {"idle, while busy", PauseGuard::Idle, Button::Busy, true, false},
        {"idle, faded", PauseGuard::Idle, Button::Faded, true, true},
        {"opacity and check, check fails", PauseGuard::OpacityAndCheck, Button::Ready, false, false},
        {"opacity and check, both hold", PauseGuard::OpacityAndCheck, Button::Ready, true, true},
        {"idle and check, check fails", PauseGuard::IdleAndCheck, Button::Ready, false, false},
        {"idle and check, while busy", PauseGuard::IdleAndCheck, Button::Busy, true, false},
        {"idle and check, faded", PauseGuard::IdleAndCheck, Button::Faded, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelVariant row = TestLevel::row();
        row.pauseGuard = c.guard;
        TestLevel* scene = bootLevel(row);
        scene->checkHolds = c.checkHolds;
        stage::Node* button = scene->getPauseButton();
        if (c.button == Button::Faded) button->setOpacity(254);
        // Scaling to 1 does not change the button's size, so the tap still hits it, and 5 s
        // outlasts the 1 s wait, so the button stays busy throughout.
        if (c.button == Button::Busy) button->runAction(stage::ScaleTo::create(5.0f, 1.0f));
        tapOn(button);
        advance(1.0f);
        EXPECT_EQ(popups<ExitPopUp1>().size(), c.pauses ? 1u : 0u);
        // The scene sees every touch begin; only those the pause path leaves reach its handler.
        EXPECT_EQ(scene->everyTouch, 1);
        // A tap the guard turns down is not swallowed: it goes on to the scene's handler and
        // counts there.
        EXPECT_EQ(scene->touchesBegan, c.pauses ? 0 : 1);
    }
}

TEST_F(LevelSceneTest, PauseFreezesTheSceneWhileThePopupsOwnActionsRun) {
    TestLevel* scene = bootLevel();
    advance(0.5f);
    ExitPopUp1* popup = pause();
    ASSERT_NE(popup, nullptr);
    // Snapshots of what must stand still: frames, prop position, the skeleton's track time and the
    // length of the audio log.
    int frames = scene->runningFrames;
    stage::Vec2 prop = scene->prop->getPosition();
    float girlTime = scene->girl->getCurrent(0)->getTrackTime();
    std::size_t audioCalls = audio().calls().size();
    stage::Sprite* yes = popup->getYesButton();
    // Started after the pause on a node of the popup. Reaching scale 2.0 below shows that the
    // freeze covers the scene's nodes and not the popup's.
    yes->runAction(stage::ScaleTo::create(0.3f, 2.0f));

    advance(5.0f);
    back();
    tap(scene->prop->getPosition());
    EXPECT_EQ(scene->runningFrames, frames);
    // The one-shot is due 3 s into the scene. Five frozen seconds would have carried it past that,
    // so -1 shows that the timer stood still too.
    EXPECT_EQ(scene->oneShotAtFrame, -1);
    EXPECT_EQ(scene->prop->getPosition(), prop);
    EXPECT_FLOAT_EQ(scene->girl->getCurrent(0)->getTrackTime(), girlTime);
    EXPECT_TRUE(scene->touchesPaused());
    EXPECT_EQ(scene->touchesBegan, 0);
    EXPECT_FLOAT_EQ(yes->getScale(), 2.0f);
    // Music and voices are the audio engine's: nothing was paused or stopped.
    ASSERT_GE(audio().calls().size(), audioCalls);
    // Only the calls made after the snapshot count; earlier ones belong to booting and to the
    // button press.
    for (std::size_t i = audioCalls; i < audio().calls().size(); ++i) {
        AudioCall::Op op = audio().calls()[i].op;
        EXPECT_NE(op, AudioCall::Op::PauseAllEffects);
        EXPECT_NE(op, AudioCall::Op::StopAllEffects);
        EXPECT_NE(op, AudioCall::Op::PauseMusic);
    }
    // The cross-promotion button came after the pause and runs; hidden (no picture from the host), it
    // leaves its place to No.
    ASSERT_NE(popup->getMoreButton(), nullptr);
    EXPECT_FALSE(popup->getMoreButton()->isPaused());
    EXPECT_FLOAT_EQ(popup->getNoButton()->getPositionX(), 887.0f + 140.0f);
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showInterstitialAd"), 0);
}

// Pauses a level after about a second, lets 5 s pass under the popup, and checks that the timer
// and the prop's move finish as if those seconds had not happened.
TEST_F(LevelSceneTest, NoResumesTheSceneWithTheTimeItHadLeft) {
    TestLevel* scene = bootLevel();
    advance(1.0f);
    ExitPopUp1* popup = pause();
    ASSERT_NE(popup, nullptr);
    int pausedAt = scene->runningFrames;
    advance(5.0f);
    tapOn(popup->getNoButton());
    // The second tap must not close or resume twice; hideRectAd is expected once below.
    tapOn(popup->getNoButton());
    advance(0.5f);
    EXPECT_TRUE(popups<ExitPopUp1>().empty());
    EXPECT_EQ(scene->getChildByTag(kModalTag), nullptr);
    EXPECT_GT(scene->runningFrames, pausedAt);
    EXPECT_FALSE(scene->touchesPaused());
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "hideRectAd"), 1);

    advance(3.0f);
    // The timer and the action count only the frames the scene ran.
    EXPECT_NEAR(scene->oneShotAtFrame, TestLevel::kOneShotDelay * 60.0f, 1.0f);
    // At 60 frames a second the one-shot falls on frame 180 and the end of the move on frame 120,
    // give or take one. Had they run on under the popup, they would have finished with
    // runningFrames still near pausedAt, well short of both.
    EXPECT_NEAR(scene->propDoneAtFrame, TestLevel::kPropMoveTime * 60.0f, 1.0f);
    tap(600.0f, 200.0f);
    EXPECT_EQ(scene->touchesBegan, 1);
}

TEST_F(LevelSceneTest, YesLeavesForTheLevelSelectWithTheSceneStillFrozen) {
    std::size_t callsAtLevelScreen = 0;
    // Notes how many host calls had been made when the level select became the running scene,
    // which gives the advert's place in the log something to be measured against.
    director().setSceneChangedObserver([&](stage::Scene* running) {
        if (sceneIsLevelScreen(running)) callsAtLevelScreen = host->calls.size();
    });
    // The scene is read again after the level select has replaced it, so the test needs its own
    // reference to keep it alive.
    stage::RefPtr<TestLevel> scene = bootLevel();
    ExitPopUp1* popup = pause();
    ASSERT_NE(popup, nullptr);
    int frames = scene->runningFrames;
    tapOn(popup->getYesButton());
    // Until the level select takes over, neither the scene nor its pause button hears a tap.
    for (int i = 0; i < 5; ++i) {
        // Five rounds of 0.05 s probe the first quarter second after Yes, when the popup is still
        // up and a resumed scene would answer the taps.
        advance(0.05f);
        tap(600.0f, 200.0f);
        tapOn(scene->getPauseButton());
    }
    EXPECT_EQ(scene->touchesBegan, 0);
    EXPECT_EQ(popups<ExitPopUp1>().size(), 1u);
    EXPECT_EQ(scene->runningFrames, frames);

    advance(0.5f);
    ASSERT_TRUE(sceneIsLevelScreen(runningScene()));
    EXPECT_EQ(scene->touchesBegan, 0);
    auto advert = std::find(host->calls.begin(), host->calls.end(), "showInterstitialAd");
    ASSERT_NE(advert, host->calls.end());
    // The advert's index must lie below the count taken at the change of scene. An advert at index
    // 3, for example, needs a count of at least 4, so it was asked for before the level select
    // appeared.
    EXPECT_LT(static_cast<std::size_t>(advert - host->calls.begin()), callsAtLevelScreen);
}

}  // namespace
}  // namespace game::test
