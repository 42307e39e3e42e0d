// The program itself plays level 10 from its replay file, headless: its trace shows the lines in
// order up to the level-complete popup, and no asset is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MakeupFixture.h"
#include "harness/ProgramRun.h"

namespace game::test {
namespace {

using host::test::ProgramRun;

TEST(MakeupReplayRun, TheProgramPlaysTheReplayToTheLevelCompletePopupWithTheLinesInOrder) {
    if (!ProgramRun::programBuilt()) GTEST_SKIP() << "build lisa-john first";
    ProgramRun run("makeup-replay");
    ASSERT_EQ(run.run(ProgramRun::replayArguments("makeup.replay", {"--window", "96x128"})),
              0)
        << run.output();

    // From the moment the scene is on screen to the popup: the lines, with the taps' sounds left out.
    std::vector<std::string> lines;
    int praises = 0, itemBursts = 0;
    bool inScene = false, popup = false;
    const host::test::TraceEvents trace = run.trace();
    for (const nlohmann::json& event : trace) {
        std::string kind = event.value("ev", "");
        if (kind == "scene") inScene = event.value("name", "") == "Makeup_View";
        if (kind == "add" && event.value("name", "") == "ExitPopup") {
            popup = true;
            EXPECT_EQ(event.value("z", 0), kModalZ);
            EXPECT_EQ(event.value("tag", 0), kModalTag);
        }
        if (!inScene || popup || kind != "sfx") continue;
        std::string file = event.value("file", "");
        if (isPraise(file))
            ++praises;
        else if (file == "particle 1.mp3")
            ++itemBursts;
        else if (file != "common pick.mp3" && file != "Other button.mp3")
            lines.push_back(file);
    }
    EXPECT_TRUE(popup) << "the level-complete popup never came";
    std::vector<std::string> expected = {"Its necessary for me to look beautiful.mp3"};
    for (int category = 2; category <= makeover::kCategoryCount; ++category) {
        expected.push_back(makeover::kCategories[category].instruction);
        // The opening line comes 27 s into the scene, between the earrings and the necklace.
        if (category == makeover::EarringCategory) expected.push_back(makeover::kOpeningVoice);
    }
    // The popup cheers as it is made, just before it is added.
    expected.insert(expected.end(), {makeover::kCompletionVoice, "particle.mp3", "welldone.mp3"});
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(praises, makeover::kCategoryCount);
    EXPECT_EQ(itemBursts, makeover::kCategoryCount);
    const host::test::TraceEvents missing = host::test::eventsOf(trace, "missing");
    EXPECT_TRUE(missing.empty()) << host::test::listed(missing);
}

}  // namespace
}  // namespace game::test
