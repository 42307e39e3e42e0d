// The program itself plays level 5 from its replay file, headless: from the level select through the
// folding and a dozen throws to a level up, then out through the pause popup. Its trace shows every
// sound in order and no missing asset.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/classroom/PlaneFoldSteps.h"
#include "game/levels/classroom/PlaneThrowScript.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;
using namespace plane;

constexpr const char* kTap = "common pick.mp3";
// The replay's throws: the last student first, then the marked one, all hit.
constexpr int kThrows = 12;
constexpr const char* kHitSounds[kThrows] = {kGirlHitSound, kGirlHitSound, kBoyHitSound, kBoyHitSound,
                                             kBoyHitSound,  kBoyHitSound,  kBoyHitSound, kBoyHitSound,
                                             kBoyHitSound,  kBoyHitSound,  kBoyHitSound, kBoyHitSound};

std::vector<std::string> expectedSounds() {
    std::vector<std::string> sounds = {kCardVoice, kMakePlaneVoice, kFoldVoice};
    for (int s = 2; s <= 10; ++s) {
        sounds.push_back(kTap);
        if (foldStep(s).followVoice) sounds.push_back(kFollowVoice);
    }
    sounds.insert(sounds.end(), {kTap, kReadyVoice, "particle.mp3"});
    for (int i = 0; i < kThrows; ++i) {
        sounds.insert(sounds.end(), {kTap, kThrowSound, kHitSounds[i]});
        if (i == 0) sounds.push_back(kWrongHitVoice);
    }
    // OK on the level up, the pause button, Yes.
    sounds.insert(sounds.end(), {kTap, kTap, "Other button.mp3"});
    return sounds;
}

bool isReminder(const std::string& file) {
    return std::find(kReminderVoices.begin(), kReminderVoices.end(), file) != kReminderVoices.end();
}

TEST(PlaneReplayRun, TheProgramFoldsThrowsToALevelUpAndLeavesThroughThePause) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("plane-replay");
    ASSERT_EQ(run.run(ProgramRun::replayArguments("plane.replay", {"--window", "96x128"})),
              0)
        << run.output();

    std::vector<std::string> sounds;
    std::vector<std::string> added;
    std::vector<std::string> scenes;
    bool inGame = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        if (kind == "scene") {
            scenes.push_back(event.value("name", ""));
            inGame = scenes.back() == "plane_throw";
        }
        if (!inGame) continue;
        if (kind == "sfx" && !isReminder(event.value("file", ""))) sounds.push_back(event.value("file", ""));
        if (kind == "add") {
            added.push_back(event.value("name", ""));
            int z = event.value("z", 0);
            if (added.back() == "PlaneCreate_view") {
                EXPECT_EQ(z, kFoldingZ);
            }
            if (added.back() == "PT_popup") {
                EXPECT_EQ(z, kPopupZ);
            }
        }
    }
    EXPECT_EQ(sounds, expectedSounds());
    EXPECT_EQ(added, (std::vector<std::string>{"PlaneCreate_view", "ParticleSetup", "PT_popup", "ExitPopUp1",
                                               "MoreAppBTNCommon"}))
        << "one level up, then the pause popup; never a level-complete popup";
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "LevelScreen");
    // Every picture, skeleton, animation, font and sound the level asks for is in the pack.
    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
