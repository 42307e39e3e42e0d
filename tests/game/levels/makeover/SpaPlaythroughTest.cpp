// Level 9 from its number on the level select's own navigation (the program's --level 9) to the
// level-complete popup: the eighteen steps a child does page by page, with the one order of the
// pimples' page that could not be finished before (one squeezed, its mark wiped, then the rest),
// and Replay starting the spa over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SpaFixture.h"
#include "SpaStory.h"
#include "game/core/GameState.h"
#include "game/levels/makeover/MakeoverLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

using namespace spa;

class SpaPlaythroughTest : public SpaFixture {};

TEST_F(SpaPlaythroughTest, FromTheLevelNumberToTheLevelCompletePopupAndAgain) {
    SetEyeball = 3;
    SetTop = 2;
    SetFrock = 4;
    boot(LevelScreen::createScene());
    advance(3.0f);
    ASSERT_TRUE(LevelScreen::Navigation(makeover::kSpaLevel));
    ASSERT_NE(waitForScene<SpaView>(3.0f), nullptr);
    std::size_t sceneStart = timeline().size();
    EXPECT_EQ(whichLevel, makeover::kSpaLevel);
    EXPECT_EQ(audio().backgroundMusicFile(), kMusic);
    // The level select resets the make-up look, the spa the dress-up items; the frock stays.
    EXPECT_EQ(SetEyeball, 0);
    EXPECT_EQ(SetTop, 0);
    EXPECT_EQ(SetFrock, 4);

    ASSERT_TRUE(playSpa(*this));
    EXPECT_EQ(stepsCounted(), kSpaStepOrder);
    EXPECT_EQ(spaStory(filesPlayed(sceneStart)), expectedSpaStory());
    EXPECT_NE(findByFile(kHappyFace), nullptr) << "she smiles";
    ExitPopup* popup = layerChild<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 100000);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    SpaView* finished = scene();
    tapBox(popup->getReplayButton());
    ASSERT_GE(waitFor([&] { return scene() && scene() != finished; }, 3.0f), 0.0f);
    EXPECT_NE(findByFile(kSadFace), nullptr) << "the replay starts with her tired face";
    EXPECT_EQ(whichLevel, makeover::kSpaLevel);
}

}  // namespace
}  // namespace game::test
