// Level 7 as a child plays it, from the level select's way in (what the program's --level 7 does):
// the door tapped where the hand blinks, the five tools over their wounds, the closing talk, the
// level-complete popup, and Replay starting over at the treatment.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HospitalFixture.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/conflict/ConflictLevels.h"
#include "game/missing/FixturePlayer.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class HospitalPlaythroughTest : public FixturePlayer<HospitalFixture> {
protected:
    std::vector<std::string> storyHeard(std::size_t from) const {
        std::vector<std::string> all = hospitalStory();
        std::set<std::string> told(all.begin(), all.end());
        std::vector<std::string> heard;
        for (const std::string& file : filesPlayed(from))
            if (told.count(file)) heard.push_back(file);
        return heard;
    }
};

TEST_F(HospitalPlaythroughTest, FromTheLevelSelectsWayInToTheLevelCompletePopupAndItsReplay) {
    boot(LevelScreen::createScene());
    advance(1.0f);
    std::size_t start = timeline().size();
    ASSERT_TRUE(LevelScreen::Navigation(conflict::kHospitalLevel));
    EXPECT_EQ(whichLevel, conflict::kHospitalLevel);
    ASSERT_NE(waitForScene<HospitalView>(2.0f), nullptr);

    ASSERT_TRUE(playHospital(*this)) << "the level-complete popup never came";
    advance(0.5f);
    EXPECT_EQ(storyHeard(start), hospitalStory());
    ExitPopup* popup = layerChild<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), kModalZ);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    Hospital_view* finished = level<Hospital_view>();
    tapBox(findByFile("EP_Replay.png"));
    advance(0.5f);
    Hospital_view* replayed = waitForScene<Hospital_view>(2.0f);
    ASSERT_NE(replayed, nullptr);
    EXPECT_NE(replayed, finished);
    EXPECT_NE(card(), nullptr) << "the replay opens on the treatment's card, without the arrival";
    EXPECT_EQ(whichLevel, conflict::kHospitalLevel);
}

}  // namespace
}  // namespace game::test
