// Level 1 as a child plays it: chosen on the level select, the card listened to, the girl tapped once
// she has been asked for, the level-complete popup at the end, and Replay starting it over.
#include <gtest/gtest.h>

#include <cstddef>

#include "WakeupFixture.h"
#include "WakeupStoryVoices.h"
#include "engine/scene/Sprite.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/morning/MorningLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class WakeupPlaythroughTest : public WakeupFixture {};

TEST_F(WakeupPlaythroughTest, FromTheLevelSelectToTheLevelCompletePopupAndAgain) {
    boot(LevelScreen::createScene());
    advance(3.0f);
    auto* levelSelect = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levelSelect, nullptr);
    tapBox(levelSelect->getLevelButton(morning::kWakeupLevel));
    std::size_t sceneStart = timeline().size();
    ASSERT_NE(waitForScene<Wakeup_View>(3.0f), nullptr);
    EXPECT_EQ(whichLevel, morning::kWakeupLevel);
    EXPECT_EQ(audio().backgroundMusicFile(), "wakeup view music.mp3");

    // The card is listened to; the girl is tapped once she has been asked for and the scene is free.
    ASSERT_TRUE(runUntilPlayed("Tap on her to wake her up.mp3", 20.0f));
    advance(2.2f);
    tapGirl();
    ASSERT_NE(waitForNode<ExitPopup>(20.0f), nullptr);
    advance(1.0f);

    EXPECT_EQ(filesPlayed(sceneStart), wakeupStoryThen({"particle.mp3", kStopAll, "welldone.mp3"}));
    EXPECT_EQ(layerChild<ExitPopup>()->getLocalZOrder(), 10000);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    Wakeup_View* finished = scene();
    tapBox(layerChild<ExitPopup>()->getReplayButton());
    advance(0.5f);
    ASSERT_GE(waitFor([&] { return scene() && scene() != finished; }, 3.0f), 0.0f);
    advance(2.0f);
    EXPECT_NE(scene(), finished);
    EXPECT_NE(card(), nullptr) << "the replay opens with the card again";
    EXPECT_EQ(whichLevel, morning::kWakeupLevel);
}

}  // namespace
}  // namespace game::test
