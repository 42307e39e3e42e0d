// Level 5 as a child plays it: its button on the second page of the level select, the card listened
// to, the plane folded swipe by swipe, a throw at the wrong student, one caught by the teacher, then
// ten at the marked student to the level up; and out through the pause popup to the level select.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlaneFixture.h"
#include "game/kit/ExitPopUp1.h"
#include "game/levels/classroom/ClassroomLevels.h"
#include "game/levels/classroom/PlanePopupLayout.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

using namespace plane;

constexpr const char* kTap = "common pick.mp3";

class PlanePlaythroughTest : public PlaneFixture {
protected:
    // Waits until she writes at the board and throws at the marked student.
    void throwWhileSheWrites(int target) {
        ASSERT_GE(waitFor([&] { return !facesClass(); }, 20.0f), 0.0f);
        throwAt(target);
        advance(kThrowTouchPause + kFrame);
    }
    // The timeline without the reminders, whose lines are drawn at random.
    std::vector<std::string> soundsWithoutReminders(std::size_t from) const {
        std::vector<std::string> sounds = filesPlayed(from);
        std::erase_if(sounds, [](const std::string& file) {
            return std::find(kReminderVoices.begin(), kReminderVoices.end(), file) != kReminderVoices.end();
        });
        return sounds;
    }
};

TEST_F(PlanePlaythroughTest, FromTheLevelSelectThroughTheFoldingToALevelUpAndOutThroughThePause) {
    chances_.lines = {1};
    boot(LevelScreen::createScene());
    auto* levels = dynamic_cast<LevelScreen*>(runningLayer());
    ASSERT_NE(levels, nullptr);
    advance(2.2f);
    tapBox(levels->getNextButton());
    advance(1.1f);
    std::size_t from = timeline().size();
    tapBox(levels->getLevelButton(classroom::kPlaneLevel));
    ASSERT_NE(waitForScene<plane_throw>(3.0f), nullptr);
    EXPECT_EQ(whichLevel, classroom::kPlaneLevel);
    EXPECT_EQ(audio().backgroundMusicFile(), kMusic);

    // The card runs out; the desk comes and asks for the fold.
    ASSERT_TRUE(runUntilPlayed(kFoldVoice, 20.0f));
    ASSERT_NE(desk(), nullptr);
    foldTo(kLastStep);
    ASSERT_GE(waitFor([&] { return desk() == nullptr; }, 6.0f), 0.0f);

    throwWhileSheWrites(5);
    EXPECT_EQ(score_counter, -1);
    ASSERT_GE(waitFor([&] { return facesClass(); }, 20.0f), 0.0f);
    throwAt(0);
    step();
    ASSERT_EQ(results().size(), 1u);
    tapBox(findByFile(kRestartButton, results().front()));
    step();
    EXPECT_EQ(life_counter, 3) << "one for the catch, one for the restart";
    EXPECT_EQ(score_counter, 0);

    for (int point = 1; point <= kLevelUpScore; ++point) throwWhileSheWrites(0);
    ASSERT_EQ(results().size(), 1u);
    EXPECT_NE(findByFile(kLevelUpTitle, results().front()), nullptr);
    tapBox(findByFile(kOkButton, results().front()));
    step();
    EXPECT_EQ(level_counter, 2);
    EXPECT_EQ(score_counter, 0);
    EXPECT_EQ(levelShown(), "1");

    std::vector<std::string> expected = {kTap, "particle 1.mp3", kCardVoice, kMakePlaneVoice, kFoldVoice};
    for (int s = 2; s <= 10; ++s) {
        expected.push_back(kTap);
        if (foldStep(s).followVoice) expected.push_back(kFollowVoice);
    }
    expected.insert(expected.end(), {kTap, kReadyVoice, "particle.mp3"});
    expected.insert(expected.end(), {kTap, kThrowSound, kGirlHitSound, kWrongHitVoice});
    expected.insert(expected.end(), {kTap, kThrowSound, kCaughtVoice, kTap});
    for (int point = 1; point <= kLevelUpScore; ++point) expected.insert(expected.end(), {kTap, kThrowSound, kGirlHitSound});
    expected.insert(expected.end(), {kLevelUpVoices[1], kTap});
    EXPECT_EQ(soundsWithoutReminders(from), expected);
    EXPECT_EQ(HowManyLevelPlayed, 0) << "the game has no level end to count";

    // Out through the pause popup's Yes.
    tapBox(findByFile("Setting_Level.png", scene()));
    ASSERT_NE(waitForNode<ExitPopUp1>(1.0f), nullptr);
    tapBox(findFirst<ExitPopUp1>()->getYesButton());
    EXPECT_NE(waitForScene<LevelScreen>(3.0f), nullptr);
}

}  // namespace
}  // namespace game::test
