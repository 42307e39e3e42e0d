// The program itself plays levels 6 and 8 from their replay files, headless, from the level select:
// the trace shows every sound of the level in order up to its level-complete popup, and no asset
// missing on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChitchatFixture.h"
#include "TeasingFixture.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

struct ReplayCase {
    const char* replay;
    const char* sceneClass;
    int popupZ;
    const std::vector<std::string>& (*sounds)();
};

const ReplayCase kReplays[] = {
    {"teasing.replay", "Teasing_view", 100000, teasingSounds},
    {"chitchat.replay", "chitchat_view", 10000, chatSounds},
};

TEST(ConflictReplayRun, TheProgramPlaysEachReplayToItsLevelCompletePopupWithEverySoundInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    for (const ReplayCase& c : kReplays) {
        SCOPED_TRACE(c.replay);
        ProgramRun run(std::string("conflict-") + c.sceneClass);
        // A small window draws fast; the game lays out in its design frame whatever the window.
        ASSERT_EQ(run.run(ProgramRun::replayArguments(c.replay, {"--window", "96x128"})),
                  0)
            << run.output();

        std::vector<std::string> sounds;
        bool inLevel = false;
        bool popup = false;
        const host::test::TraceEvents trace = run.trace();
        for (const nlohmann::json& event : trace) {
            std::string kind = event.value("ev", "");
            if (kind == "scene") inLevel = event.value("name", "") == c.sceneClass;
            if (!inLevel || popup) continue;
            if (kind == "sfx") sounds.push_back(event.value("file", ""));
            if (kind == "sfx-stop-all") sounds.push_back(kStopAll);
            if (kind == "add" && event.value("name", "") == "ExitPopup") {
                popup = true;
                EXPECT_EQ(event.value("z", 0), c.popupZ);
                EXPECT_EQ(event.value("tag", 0), kModalTag);
            }
        }
        EXPECT_TRUE(popup) << "the level-complete popup never came";
        EXPECT_EQ(withoutSighs(sounds), c.sounds());
        const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
        EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
    }
}

}  // namespace
}  // namespace game::test
