// The game's result popup, by the score it is made and tapped with, and the rules it shows.
#include <gtest/gtest.h>

#include "PlaneFixture.h"
#include "game/levels/classroom/PT_hint.h"
#include "game/levels/classroom/PlanePopupLayout.h"

namespace game::test {
namespace {

using namespace plane;

class PlanePopupsTest : public PlaneFixture {
protected:
    // Puts the popup straight on the running scene, so a test needs no throws to reach it. The
    // scene's child list is what keeps it there: once a button has removed it, the returned
    // pointer must not be used again.
    PT_popup* addResult() {
        PT_popup* popup = stage::createAutoreleased<PT_popup>();
        scene()->addChild(popup, kPopupZ);
        step();
        return popup;
    }
};

// One boot serves all four cases, so each sets every counter again before making its popup. The
// values 4, 3 and 37 differ from what a button leaves behind, 0 points and 120 seconds, so a board
// that showed reset values would fail.
TEST_F(PlanePopupsTest, TheResultLooksAndActsByTheScore) {
    const struct {
        const char* name;
        int score;
        const char* title;
        const char* button;
        int livesAfter;  // from 3
    } cases[] = {
        {"level up", 10, kLevelUpTitle, kOkButton, 3},
        {"caught at 9 points", 9, kGameOverTitle, kRestartButton, 2},
        {"out of time with nothing", 0, kGameOverTitle, kRestartButton, 2},
        {"in debt", -2, kGameOverTitle, kRestartButton, 2},
    };
    bootToGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        score_counter = c.score;
        level_counter = 4;
        life_counter = 3;
        timer_counter = 37;
        PT_popup* popup = addResult();
        EXPECT_NE(findByFile(c.title, popup), nullptr);
        stage::Node* button = findByFile(c.button, popup);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(number(kScoreBoardFile, popup), std::to_string(c.score));
        EXPECT_EQ(number(kLevelBoardFile, popup), "4");
        EXPECT_EQ(number(kLifeBoardFile, popup), "3");
        EXPECT_EQ(number(kResultClockFile, popup), "37");

        // Beside the button nothing happens, and nothing reaches the classroom.
        tapBox(findByFile(kPanelFile, popup));
        throwAt(4);
        step();
        EXPECT_EQ(results().size(), 1u);
        EXPECT_EQ(timesPlayed(kThrowSound), 0);

        // Marked after the taps beside the button, so the list compared below holds the button's
        // own sound and nothing earlier.
        std::size_t mark = timeline().size();
        tapBox(button);
        step();
        EXPECT_TRUE(results().empty());
        EXPECT_EQ(filesPlayed(mark), std::vector<std::string>{"common pick.mp3"});
        EXPECT_EQ(score_counter, 0);
        EXPECT_EQ(timer_counter, 120);
        EXPECT_EQ(life_counter, c.livesAfter);
        // Even the level-up OK leaves the level alone: it clears the points and refills the clock,
        // but raising the level is not its work.
        EXPECT_EQ(level_counter, 4);
    }
}

TEST_F(PlanePopupsTest, TheButtonActsByTheScoreWhenItIsTapped) {
    bootToGame();
    score_counter = kLevelUpScore;
    life_counter = 3;
    PT_popup* popup = addResult();
    // Should the score change under a level-up popup, its OK is a restart, and a score above ten
    // is neither.
    score_counter = 11;
    tapBox(findByFile(kOkButton, popup));
    step();
    // At 11 the tap leaves the popup standing, which lets the same popup be tapped again at 0.
    // There it restarts, and 3 lives become 2.
    EXPECT_EQ(results().size(), 1u);
    score_counter = 0;
    tapBox(findByFile(kOkButton, popup));
    step();
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(life_counter, 2);
}

TEST_F(PlanePopupsTest, TheRulesAreShownLetterForLetterOnThePanel) {
    bootToGame();
    tapBox(findByFile(kRulesButtonFile, scene()));
    PT_hint* rules = layerChild<PT_hint>();
    ASSERT_NE(rules, nullptr);
    stage::Node* panel = findByFile(kPanelFile, rules);
    ASSERT_NE(panel, nullptr);
    // Relies on the label being the panel's first child; a child placed before it makes this cast
    // null and stops the test.
    auto* text = dynamic_cast<stage::Label*>(panel->getChildren().front());
    ASSERT_NE(text, nullptr);
    // Checked against a literal as well as the constant: the comparison below follows any edit to
    // kRulesText, this one does not.
    EXPECT_NE(text->getString().find("you will loose  points."), std::string::npos);
    EXPECT_EQ(text->getString(), kRulesText);
    EXPECT_EQ(text->getFontName(), "Arial Rounded MT Bold");
    EXPECT_EQ(text->getDimensions().width, kRulesBoxWidth);
}

}  // namespace
}  // namespace game::test
