/*
 * Checks that demoClass functions reach the host through the right method and turn its answers
 * into safe results. The fixture installs a ScriptedHost with setHost; a demoClass function then
 * calls the host, which stores a text record and returns a scripted answer, and the test compares
 * both. The installed host is state shared by the whole class, so the fixture swaps it in before
 * each test and out afterwards. The last test runs without the fixture, sets no host and meets the
 * LoggingHost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/LoggingHost.h"
#include "game/core/demoClass.h"
#include "harness/LogCapture.h"

namespace game {
namespace {

// A host that knows only the methods it is given answers for, and records every call.
class ScriptedHost : public HostBridge {
public:
    std::optional<HostResult> call(const HostMethod& method, const std::vector<HostArgument>& arguments) override {
        // The record is made before the host decides whether it knows the method, so a refused
        // call still appears in the list. The signature is appended to tell a wrong type from a
        // wrong name.
        calls.push_back(LoggingHost::describe(method, arguments) + " " + std::string(method.signature));
        // An empty optional means the host lacks the method. That differs from an unset answer,
        // which yields the neutral result for the signature's return type.
        if (!knowsEverything) return std::nullopt;
        return answer ? *answer : LoggingHost::neutralResult(method.signature);
    }
    std::vector<std::string> calls;
    bool knowsEverything = true;
    std::optional<HostResult> answer;
};

class DemoClassTest : public ::testing::Test {
protected:
    void SetUp() override { demoClass::setHost(host); }
    // Without this the scripted host would stay installed for tests that run later.
    void TearDown() override { demoClass::setHost(nullptr); }
    std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
};

TEST_F(DemoClassTest, EachOperationCallsItsHostMethod) {
    struct Case {
        void (*operation)();
        const char* call;
    };
    // The flag functions pick one of two host methods instead of passing the flag on, hence the
    // empty argument lists. submitScore(42, "board") reaches the host with its arguments swapped,
    // as ("board", 42).
    const Case cases[] = {
        {[] { demoClass::getInstance(); }, "HostActivity.getInstance() ()V"},
        {[] { demoClass::VantorPromotion_ShowMoreButton(); }, "HostActivity.showMore() ()V"},
        {[] { demoClass::VantorPromotion_HideMoreButton(); }, "HostActivity.hideMore() ()V"},
        {[] { demoClass::VantorPromotion_ShowHomeScreenPopup(true); }, "HostActivity.mainScreenTrue() ()V"},
        {[] { demoClass::VantorPromotion_ShowHomeScreenPopup(false); }, "HostActivity.mainScreenFalse() ()V"},
        {[] { demoClass::ShowFullScreenAd(); }, "VantorActivity.showInterstitialAd() ()V"},
        {[] { demoClass::Show_Banner(); }, "HostActivity.adshow() ()V"},
        {[] { demoClass::Hide_Banner(); }, "HostActivity.adhide() ()V"},
        {[] { demoClass::Show_Small_Ad(); }, "VantorActivity.showRectAd() ()V"},
        {[] { demoClass::Hide_Small_Ad(); }, "VantorActivity.hideRectAd() ()V"},
        {[] { demoClass::MoreAppBTNOnClickListener(true); }, "HostActivity.MoreAppBTNOnClickListenerF() ()V"},
        {[] { demoClass::rateThisApp(); }, "AndroidJNI.rateThisApp() ()V"},
        {[] { demoClass::signIn(); }, "HostActivity.signin() ()V"},
        {[] { demoClass::signOut(); }, "HostActivity.signout() ()V"},
        {[] { demoClass::submitScore(42, "board"); }, "HostActivity.submitScore(\"board\", 42) (Ljava/lang/String;I)V"},
        {[] { demoClass::showLeaderboard("board"); }, "HostActivity.showLeaderboard(\"board\") (Ljava/lang/String;)V"},
        {[] { demoClass::setMultiTouchOn(true); }, "StageSurfaceView.multitouchon() ()V"},
        {[] { demoClass::setMultiTouchOn(false); }, "StageSurfaceView.multitouchoff() ()V"},
        {[] { demoClass::CheckInternetConnection(); }, "VantorActivity.isInternetAvailable() ()V"},
    };
    for (const Case& c : cases) {
        // Comparing with a one-element list then proves exactly one call for this case.
        host->calls.clear();
        c.operation();
        EXPECT_EQ(host->calls, std::vector<std::string>{c.call});
    }
}

TEST_F(DemoClassTest, AnswersComeFromTheHostAndFallBackWhenItLacksTheMethod) {
    host->answer = true;
    EXPECT_TRUE(demoClass::isNewVersionOfAppInstalled());
    host->answer = 2.5f;
    EXPECT_FLOAT_EQ(demoClass::GetSoundDuration("song.mp3"), 2.5f);
    EXPECT_EQ(host->calls.back(), "MediaManager.getTotalDuration(\"song.mp3\") (Ljava/lang/String;)F");
    host->answer = true;
    EXPECT_FALSE(demoClass::CheckInternetConnection());  // whatever the host says

    // The last answer is still set to true, so the false and 0.0 below can only come from the
    // fallback.
    host->knowsEverything = false;
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_FLOAT_EQ(demoClass::GetSoundDuration("song.mp3"), 0.0f);
    // An answer of the wrong type counts as none.
    host->knowsEverything = true;
    // The value is nonzero on purpose: converting it to bool would give true and fail the check.
    host->answer = 1.0f;
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
}

TEST(LoggingHostTest, LogsEachCallAndAnswersTheVersionCheckFalse) {
    stage::test::LogCapture log("host");
    demoClass::setHost(nullptr);
    demoClass::submitScore(7, "top");
    // This host logs the call without the signature that ScriptedHost appends.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"HostActivity.submitScore(\"top\", 7)"});
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_FLOAT_EQ(demoClass::GetSoundDuration("x.mp3"), 0.0f);
    EXPECT_NE(dynamic_cast<LoggingHost*>(&demoClass::host()), nullptr);
}

}  // namespace
}  // namespace game
