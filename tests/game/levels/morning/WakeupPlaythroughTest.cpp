// Level 1 as a child plays it: chosen on the level select, the card listened to, the girl tapped once
// she has been asked for, the level-complete popup at the end, and Replay starting it over.
#include <gtest/gtest.h>

#include <cstddef>

#include "WakeupFixture.h"
#include "WakeupStoryVoices.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class WakeupPlaythroughTest : public WakeupFixture {
protected:
    bool runUntilWakeupRuns(float maxSeconds) {
        for (int i = 0; i < framesIn(maxSeconds) && !scene(); ++i) run(1.0f / kFramesPerSecond);
        return scene() != nullptr;
    }
    bool runUntilLevelComplete(float maxSeconds) {
        for (int i = 0; i < framesIn(maxSeconds) && !popup<ExitPopup>(); ++i) run(1.0f / kFramesPerSecond);
        return popup<ExitPopup>() != nullptr;
    }
};

TEST_F(WakeupPlaythroughTest, FromTheLevelSelectToTheLevelCompletePopupAndAgain) {
    boot(LevelScreen::createScene());
    run(3.0f);
    auto* levelSelect = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levelSelect, nullptr);
    tapAndCollect(levelSelect->getLevelButton(1));
    std::size_t sceneStart = timeline().size();
    ASSERT_TRUE(runUntilWakeupRuns(3.0f));
    EXPECT_EQ(whichLevel, 1);
    EXPECT_EQ(audio().backgroundMusicFile(), "wakeup view music.mp3");

    // The card is listened to; the girl is tapped once she has been asked for and the scene is free.
    ASSERT_TRUE(runUntilPlayed("Tap on her to wake her up.mp3", 20.0f));
    run(2.2f);
    tapAndCollect(scene()->getSleepingGirl());
    ASSERT_TRUE(runUntilLevelComplete(20.0f));
    run(1.0f);

    std::vector<std::string> files = filesPlayed();
    files.erase(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(sceneStart));
    EXPECT_EQ(files, wakeupStoryThen({"particle.mp3", "<stop all>", "welldone.mp3"}));
    EXPECT_EQ(popup<ExitPopup>()->getLocalZOrder(), 10000);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    Wakeup_View* finished = scene();
    tapAndCollect(popup<ExitPopup>()->getReplayButton());
    run(0.5f);
    ASSERT_TRUE(runUntilWakeupRuns(3.0f) && scene() != finished);
    run(2.0f);
    EXPECT_NE(scene(), finished);
    EXPECT_NE(scene()->getChildByTag(1010), nullptr) << "the replay opens with the card again";
    EXPECT_EQ(whichLevel, 1);
}

}  // namespace
}  // namespace game::test
