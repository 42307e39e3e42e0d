// Level 2 as a child plays it: chosen on the level select, the opening listened to, the faucet
// tapped, the dish and the gel dragged into the tub, each tool stroked over the girl's face and hair
// in turn, the drain tapped, and the two taps on the next button up to the level-complete popup.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "BathFixture.h"
#include "BathSounds.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/morning/Get_ready.h"
#include "game/levels/morning/MorningLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class BathPlaythroughTest : public BathFixture {};

TEST_F(BathPlaythroughTest, FromTheLevelSelectToTheLevelCompletePopup) {
    boot(LevelScreen::createScene());
    advance(3.0f);
    auto* levelSelect = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levelSelect, nullptr);
    tapBox(levelSelect->getLevelButton(morning::kBathLevel));
    std::size_t sceneStart = timeline().size();
    ASSERT_NE(waitForScene<Bath_view2>(3.0f), nullptr);
    EXPECT_EQ(whichLevel, morning::kBathLevel);

    ASSERT_TRUE(runUntilPlayed(bath::kFillTubVoice, 20.0f));
    fillTub();
    pourPanel();
    // A moment between one treatment and the next, as a child takes.
    for (const bath::TreatmentRow& row : bath::kTreatments) {
        playTreatment(row.treatment);
        step(framesIn(0.5f));
    }
    tapBox(picture(bath::kDrainPicture));
    ASSERT_NE(waitForScene<Get_ready>(15.0f), nullptr);

    // The dressing room: the next button once her thought is over, again once she has changed.
    ASSERT_GE(waitFor([&] { return runningLayer()->getNumberOfRunningActions() == 0; }, 12.0f), 0.0f);
    tapBox(findByFile(getready::kNextPicture));
    step(framesIn(getready::kChanging) + 1);
    tapBox(findByFile(getready::kNextPicture));
    ASSERT_NE(waitForNode<ExitPopup>(12.0f), nullptr);
    step(framesIn(0.5f));

    EXPECT_EQ(filesPlayed(sceneStart), bathLevelSounds());
    EXPECT_EQ(audio().backgroundMusicFile(), getready::kMusic);
    EXPECT_EQ(layerChild<ExitPopup>()->getLocalZOrder(), 100000);
    EXPECT_EQ(HowManyLevelPlayed, 1);
}

}  // namespace
}  // namespace game::test
