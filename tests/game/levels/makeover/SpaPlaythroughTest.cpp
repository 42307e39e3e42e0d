// Level 9 from the program's --level 9 (the level select's own navigation) to the level-complete
// popup: the eighteen steps a child does page by page, with the one order of the pimples' page that
// could not be finished before (one squeezed, its mark wiped, then the rest).
#include <gtest/gtest.h>

#include "SpaFixture.h"
#include "game/core/LevelRegistry.h"
#include "game/levels/makeover/MakeoverLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class SpaPlaythroughTest : public SpaFixture {};

TEST_F(SpaPlaythroughTest, FromTheLevelNumberToTheLevelCompletePopup) {
    boot(LevelScreen::createScene());
    advance(3.0f);
    auto* levelSelect = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levelSelect, nullptr);
    levelSelect->Navigation(makeover::kSpaLevel);
    ASSERT_NE(waitForScene<SpaView>(3.0f), nullptr);
    std::size_t sceneStart = timeline().size();

    ASSERT_TRUE(playSpa(*this));
    std::vector<int> steps = stepsCounted();
    EXPECT_EQ(steps.size(), 18u) << testing::PrintToString(steps);
    (void)sceneStart;
}

}  // namespace
}  // namespace game::test
