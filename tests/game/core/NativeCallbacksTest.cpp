/*
 * Checks that calls arriving from the host's thread change game state only when the next frame
 * runs, in the order they were sent. Tests make the native calls, look at the globals, run a frame
 * and look again. A recording host stands in for the platform side where the game has to call
 * back.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/core/LoggingHost.h"
#include "game/core/NativeCallbacks.h"
#include "game/core/SceneRatio.h"
#include "harness/GameFixture.h"
#include "harness/TempFolder.h"

namespace game {
namespace {

// Writes down each call in LoggingHost's text form and answers with a result that holds no value.
class RecordingHost : public HostBridge {
public:
    std::optional<HostResult> call(const HostMethod& method, const std::vector<HostArgument>& arguments) override {
        calls.push_back(LoggingHost::describe(method, arguments));
        return std::monostate{};
    }
    std::vector<std::string> calls;
};

class NativeCallbacksTest : public test::GameFixture {
protected:
    // Joins the thread before returning, so the calls have been made in full when the test goes
    // on, and whatever is still unchanged is waiting for a frame.
    static void fromHostThread(const std::function<void()>& calls) {
        std::thread host(calls);
        host.join();
    }
    static void runScene() {
        director().runWithScene(newGameScene());
        frame();
    }
};

TEST_F(NativeCallbacksTest, HostValuesArriveOnTheNextFrameInTheOrderSent) {
    stage::test::TempFolder folder;
    std::string picture = folder.write("more.png", "PNG");
    fromHostThread([&] {
        native::getMorePath(picture);
        native::isMoreAppShowFromService(true);
        native::isshowFullAdAtLevelScreenFromService(true);
        native::FullAdClosedCallback(true);
        native::getMoreAppBtnImgPath({"/a.png", "/b.png"}, {"https://example.com/a", "https://example.com/b"});
        // This second call replaces both button lists. Its mail link is not a web address, so it
        // is kept as an empty string beside /c.png.
        native::getMoreAppBtnImgPath({"/c.png"}, {"mailto:x@example.com"});
        native::getMoreAppImgPath({"/d.png", "/e.png"}, {"https://example.com/d"});
        // Two extras set the first two rates, 5 and 7; the third rate stays at 3.
        native::getMoreAppExtras({5, 7});
    });
    // Nothing is touched on the host's thread.
    EXPECT_TRUE(MoreAppPath.empty());
    EXPECT_FALSE(isMoreAppShowFromService);

    frame();
    EXPECT_EQ(MoreAppPath, picture);
    EXPECT_TRUE(isMoreAppShowFromService);
    EXPECT_TRUE(isshowFullAdAtLevelScreenFromService);
    EXPECT_TRUE(FullAdClosed);
    EXPECT_EQ(MoreAppBTNImgPath, std::vector<std::string>{"/c.png"});
    EXPECT_EQ(MoreAppBTNImgUrl, std::vector<std::string>{""});
    EXPECT_EQ(MoreAppImgPath, (std::vector<std::string>{"/d.png", "/e.png"}));
    EXPECT_EQ(MoreAppImgUrl, std::vector<std::string>{"https://example.com/d"});
    EXPECT_EQ(MoreAppExtras, (std::vector<int>{5, 7}));
    EXPECT_EQ(MoreInterstitialDisplayRate, 5);
    EXPECT_EQ(MoreInterstitialRefreshRate, 7);
    EXPECT_EQ(MoreBTNRefreshRate, 3);
}

TEST_F(NativeCallbacksTest, ExtrasChangeOnlyTheRatesTheyReach) {
    native::getMoreAppExtras({1, 2, 3, 4});
    // The empty list still replaces the stored extras, but it reaches no rate, so 1, 2 and 3 from
    // the call before remain.
    native::getMoreAppExtras({});
    frame();
    EXPECT_TRUE(MoreAppExtras.empty());
    EXPECT_EQ(MoreInterstitialDisplayRate, 1);
    EXPECT_EQ(MoreInterstitialRefreshRate, 2);
    EXPECT_EQ(MoreBTNRefreshRate, 3);
}

// Queued host calls must still be handled in a frame while the director is paused, or the resume
// could not get through.
TEST_F(NativeCallbacksTest, PauseAndResumeReachTheDirectorEvenWhilePaused) {
    runScene();
    fromHostThread([] { native::PauseView(); });
    EXPECT_FALSE(director().isPaused());
    frame();
    EXPECT_TRUE(director().isPaused());
    fromHostThread([] { native::ResumeView(); });
    frame();
    EXPECT_FALSE(director().isPaused());
}

TEST_F(NativeCallbacksTest, TheBannerHeightSquashesTheRunningScene) {
    runScene();
    fromHostThread([] { native::ScaleMyView("50"); });
    frame();
    // The height read from the text is raised by one: 50 gives 51, and text without a number reads
    // as 0 and gives 1.
    EXPECT_FLOAT_EQ(ScalePixels, 51.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_FLOAT_EQ(director().getRunningScene()->getScaleY(), 0.91f);
    EXPECT_FLOAT_EQ(settings().getFloat("Scale_Ratio"), 0.91f);

    native::ScaleMyView("garbage");
    frame();
    EXPECT_FLOAT_EQ(ScalePixels, 1.0f);
}

// With no running scene there is nothing to squash, so the value is stored and the host gets a
// callback.
TEST_F(NativeCallbacksTest, TheBannerHeightBeforeAnySceneGoesBackToTheHost) {
    auto host = std::make_shared<RecordingHost>();
    demoClass::setHost(host);
    native::ScaleMyView("50");
    frame();
    EXPECT_FLOAT_EQ(ScalePixels, 51.0f);
    EXPECT_EQ(host->calls, std::vector<std::string>{"AndroidJNI.taskbarRemoveCallback()"});
}

}  // namespace
}  // namespace game
