/*
 * Installs a DesktopHost behind demoClass, makes five calls, and reads the trace file back to see
 * what each one left there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "game/core/WebAddresses.h"
#include "game/core/demoClass.h"
#include "harness/ProgramRun.h"
#include "host/DesktopHost.h"
#include "host/TraceWriter.h"

namespace {

using game::demoClass;

TEST(DesktopHost, HostCallsAreTracedWithTheirArgumentsAndAnswerAsAHostWithoutThem) {
    std::string path = testing::TempDir() + "desktop-host-trace.jsonl";
    host::TraceWriter trace;
    std::string error;
    ASSERT_TRUE(trace.open(path, error)) << error;
    std::vector<std::string> opened;
    // The comma expression records the address, then returns true to report it as opened, so no
    // browser starts.
    stage::Application::setUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
    demoClass::setHost(std::make_shared<host::DesktopHost>(&trace));

    demoClass::VantorPromotion_HideMoreButton();
    demoClass::submitScore(12, "best times");
    EXPECT_FALSE(demoClass::isNewVersionOfAppInstalled());
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0.0f);
    demoClass::rateThisApp();

    // Host and opener are global and refer to this test's local `trace` and `opened`, so both are
    // taken out before those go.
    demoClass::setHost(nullptr);
    stage::Application::setUrlOpener(nullptr);
    trace.close();
    std::vector<nlohmann::json> events = host::test::readTrace(path, true);
    ASSERT_EQ(events.size(), 5u);
    for (const auto& e : events) EXPECT_EQ(e["ev"], "host");
    EXPECT_EQ(events[0]["call"], "HostActivity.hideMore");
    EXPECT_EQ(events[0]["args"], nlohmann::json::array());
    EXPECT_EQ(events[1]["call"], "HostActivity.submitScore");
    // The trace has the name before the score, the reverse of the order in submitScore(12, "best
    // times").
    EXPECT_EQ(events[1]["args"], (nlohmann::json{"best times", 12}));
    EXPECT_EQ(events[2]["call"], "HostActivity.CheckInstalledAppVersion");
    EXPECT_EQ(events[3]["args"], (nlohmann::json{"a.mp3"}));
    EXPECT_EQ(events[4]["call"], "AndroidJNI.rateThisApp");
    // Only rateThisApp opens a page, and just once.
    EXPECT_EQ(opened, (std::vector<std::string>{std::string(game::web::kStorePage)}));
}

}  // namespace
