// The spa's panel: the seven pages and their two end marks under the arrows, the tools each page
// grows, the coverage cells it re-arms, and the reset to rest that takes the face effects away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpaFixture.h"
#include "game/kit/Parking.h"

namespace game::test {
namespace {

using namespace spa;

// Walks the spa's pages with the two arrows and holds the scene against the layout's own table,
// kPages, so a changed row there changes what is expected here. The page number is the menu's tag
// and can step one past either end, to -1 or 7, while page 0 or 6 goes on showing; the highlight
// tells which page really shows. The tests boot past the opening, since touches are not taken
// before it ends, and let each arrow's press finish before the next tap that should count.
class SpaPanelTest : public SpaFixture {
protected:
    // 'N' means next and any other letter previous. The 0.6 s lets the arrow's press end, as a tap
    // during it turns no page. This name hides the fixture's press for a point within this class,
    // but fingerDown still calls that one.
    void press(char arrow) {
        tapBox(findByFile(arrow == 'N' ? kNextArrow : kPrevArrow));
        advance(0.6f);
    }
    // Gives the index of the only visible highlight, -1 if none shows and 100 if several do: with
    // 0 and 2 visible, shown goes from 0 to 100. Neither value is a page, so both fail the
    // comparison.
    int shownHighlight() const {
        std::vector<stage::Sprite*> highlights = sprites(kPageHighlight);
        int shown = -1;
        for (std::size_t i = 0; i < highlights.size(); ++i)
            if (highlights[i]->isVisible()) shown = shown < 0 ? static_cast<int>(i) : 100;
        return shown;
    }
    // The dimming is on the node that holds the arrow's picture, not on the picture itself.
    uint8_t arrowOpacity(const char* file) const { return findByFile(file)->getParent()->getOpacity(); }
    stage::Sprite* toolOf(PanelTool tool) const {
        switch (tool) {
        // Jar and brush depend on the current page: on page 1 this is the jar at index 1 and the
        // brush numbered 2. The page number must be a valid index into kMaskJars, which the end
        // mark -1 is not.
        case PanelTool::MaskJar: return sprite(kMaskJars[static_cast<std::size_t>(pageNumber())]);
        case PanelTool::MaskBrush: return sprite(getFormatedString(kBrushFormat, pageNumber() + 1));
        case PanelTool::Towel: return sprite(kTowel);
        case PanelTool::Shower: return sprite(kShower);
        case PanelTool::PimpleRemover: return sprite(kPimpleRemover);
        case PanelTool::MarkRemover: return sprite(kMarkRemover);
        case PanelTool::CucumberPlate: return sprite(kCucumberPlate);
        // Both slices show the same picture and are told apart by drawing order, the left one
        // first.
        case PanelTool::LeftCucumber: return sprite(kPanelCucumber, 0);
        case PanelTool::RightCucumber: return sprite(kPanelCucumber, 1);
        case PanelTool::DarkCircleRemover: return sprite(kDarkCircleRemover);
        case PanelTool::Tweezer: return sprite(kTweezer);
        case PanelTool::SteamThumb: return sprite(kSteamThumb);
        case PanelTool::CreamJar: return sprite(kCreamJar);
        case PanelTool::BlusherBox: return sprite(kBlusherBox);
        case PanelTool::Blusher: return sprite(kBlusher);
        case PanelTool::CreamDab: return sprite(kCreamDab);
        }
        return nullptr;
    }
};

// A tap into an end mark changes the number but turns nothing. Eight taps on Next give the numbers
// 1 to 7 and 7 again, yet only six turns, with page 6 still highlighted.
TEST_F(SpaPanelTest, TheArrowsWalkThePagesAndStopAtTheirEndMarks) {
    const struct {
        const char* taps;
        std::vector<int> pages;  // the page number after each tap
        int turns;               // page-turn sounds
        int shown;               // the page whose highlight shows at the end
        uint8_t prev, next;      // the arrows' opacity at the end
    } cases[] = {
        {"N", {1}, 1, 1, 255, 255},
        {"P", {-1}, 0, 0, kDimmed, 255},
        {"PN", {-1, 1}, 1, 1, 255, 255},         // page 0 already shows: Next goes on to page 1
        {"NP", {1, 0}, 2, 0, kDimmed, 255},
        {"PP", {-1, -1}, 0, 0, kDimmed, 255},
        {"NNNNNN", {1, 2, 3, 4, 5, 6}, 6, 6, 255, kDimmed},
        {"NNNNNNN", {1, 2, 3, 4, 5, 6, 7}, 6, 6, 255, kDimmed},
        {"NNNNNNNN", {1, 2, 3, 4, 5, 6, 7, 7}, 6, 6, 255, kDimmed},
        {"NNNNNNNP", {1, 2, 3, 4, 5, 6, 7, 5}, 7, 5, 255, 255},  // page 6 shows: Prev goes back to page 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taps);
        restart();
        bootPastOpening();
        // Taken after the opening, so only sounds made by the taps are counted.
        std::size_t mark = timeline().size();
        std::vector<int> pages;
        for (const char* tap = c.taps; *tap; ++tap) {
            press(*tap);
            pages.push_back(pageNumber());
        }
        EXPECT_EQ(pages, c.pages);
        // A real turn plays both sounds once; a tap that only reaches or stays on an end mark
        // plays neither.
        EXPECT_EQ(static_cast<int>(plays(kPageTurnSound, mark).size()), c.turns);
        EXPECT_EQ(static_cast<int>(plays("Other button.mp3", mark).size()), c.turns);
        EXPECT_EQ(shownHighlight(), c.shown);
        EXPECT_EQ(arrowOpacity(kPrevArrow), c.prev);
        EXPECT_EQ(arrowOpacity(kNextArrow), c.next);
    }
}

TEST_F(SpaPanelTest, EachPageGrowsItsToolsAndOnlyThose) {
    bootPastOpening();
    std::vector<stage::Sprite*> all;
    for (PanelTool tool : {PanelTool::Towel, PanelTool::Shower, PanelTool::PimpleRemover, PanelTool::MarkRemover,
                           PanelTool::CucumberPlate, PanelTool::LeftCucumber, PanelTool::RightCucumber,
                           PanelTool::DarkCircleRemover, PanelTool::Tweezer, PanelTool::SteamThumb, PanelTool::CreamJar,
                           PanelTool::BlusherBox, PanelTool::Blusher, PanelTool::CreamDab})
        all.push_back(toolOf(tool));
    // The jars and brushes are gathered by index, because toolOf gives only those of the current
    // page.
    for (std::size_t m = 0; m < kMaskJars.size(); ++m) {
        all.push_back(sprite(kMaskJars[m]));
        all.push_back(sprite(getFormatedString(kBrushFormat, static_cast<int>(m) + 1)));
    }
    // Starts at 1, as the scene opens on page 0 without a turn.
    for (int page = 1; page < kPageCount; ++page) {
        SCOPED_TRACE(page);
        nextPage();
        const PageRow& row = kPages[static_cast<std::size_t>(page)];
        std::vector<stage::Sprite*> grown;
        // Only the first toolCount entries of the row are in use.
        for (int i = 0; i < row.toolCount; ++i) grown.push_back(toolOf(row.tools[static_cast<std::size_t>(i)]));
        // Every gathered tool is checked, not just the page's own, so one left over from the page
        // before fails at scale 1.
        for (stage::Sprite* tool : all) {
            bool expected = std::find(grown.begin(), grown.end(), tool) != grown.end();
            EXPECT_FLOAT_EQ(tool->getScale(), expected ? 1.0f : 0.0f) << tool->getFileName();
        }
        EXPECT_EQ(toolInHand(), kNoTool);
    }
}

TEST_F(SpaPanelTest, PagesOfMasksAndOfTheEyesReArmTheCoverageCellsAndTheOthersLeaveThem) {
    bootPastOpening();
    stage::Sprite* faceCell = maskCells()[3];
    stage::Sprite* eyeCell = eyeCells()[3];
    for (int page = 1; page < kPageCount; ++page) {
        SCOPED_TRACE(page);
        // Scale 0 is how a covered cell looks. It is set again before each turn, so cells re-armed
        // by an earlier page cannot pass for this one's.
        faceCell->setScale(0.0f);
        eyeCell->setScale(0.0f);
        nextPage();
        float expected = kPages[static_cast<std::size_t>(page)].rearmCells ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(faceCell->getScale(), expected);
        EXPECT_FLOAT_EQ(eyeCell->getScale(), expected);
    }
}

// The second tap comes 0.1 s into the press. The wait after it is long enough for a second turn to
// show, so page 1 and a single sound mean it was dropped.
TEST_F(SpaPanelTest, ATapDuringTheArrowsPressTurnsNoPage) {
    bootPastOpening();
    tapBox(findByFile(kNextArrow));
    advance(0.1f);
    tapBox(findByFile(kNextArrow));
    advance(0.6f);
    EXPECT_EQ(pageNumber(), 1);
    EXPECT_EQ(timesPlayed(kPageTurnSound), 1);
}

TEST_F(SpaPanelTest, APageTurnTakesTheToolsEffectsOffTheFaceAndOpensHerEyes) {
    bootPastOpening();
    stage::Sprite* jar = sprite(kCreamJar);
    // The height before any turn, for the comparison after the first one.
    float madeAt = jar->getPositionY();
    // The green mask is on, half painted.
    fingerDown(sprite(getFormatedString(kBrushFormat, 1)));
    // Picking the brush up is enough to show the mask at full opacity, before any cell is covered.
    EXPECT_EQ(sprite(kGreenMask)->getOpacity(), 255);
    fingerTo(screenOf({400, 300}));
    EXPECT_NE(findByFile(kClosedEyes), nullptr);
    fingerUp();
    advance(kRest);
    EXPECT_EQ(sprite(kGreenMask)->getOpacity(), 255) << "the mask stays on between strokes";
    nextPage();
    EXPECT_EQ(sprite(kGreenMask)->getOpacity(), 0);
    EXPECT_NE(findByFile(kOpenEyes), nullptr);
    EXPECT_FLOAT_EQ(madeAt - jar->getPositionY(), 7.0f) << "the jar rests lower after a turn";

    // The cream on, then two slices on her eyes; each turn takes them off.
    turnTo(6);
    // The jar needs no drag: pressing and lifting on it puts the cream on and brings the hand out
    // of its parking place.
    fingerDown(jar);
    fingerUp();
    advance(kRest);
    EXPECT_EQ(sprite(kCreamCover)->getOpacity(), 255);
    EXPECT_NE(sprite(kHand)->getPosition(), kParkedPlace);
    // Back from page 6 to page 5, where the cucumber slices are.
    prevPage();
    EXPECT_EQ(sprite(kCreamCover)->getOpacity(), 0);
    EXPECT_EQ(sprite(kHand)->getPosition(), kParkedPlace);
    stage::Sprite* leftSlice = sprite(kPanelCucumber, 0);
    fingerDown(leftSlice);
    // The slice on the eye is still transparent, but its box already marks the place; the finger
    // goes 20 below it.
    fingerTo(boxOnScreen(sprite(kLeftEyeCucumber)) + stage::Vec2{0, -20});
    fingerUp();
    advance(kRest);
    EXPECT_EQ(sprite(kLeftEyeCucumber)->getOpacity(), 255);
    EXPECT_NE(findByFile(kClosedEyes), nullptr) << "a slice on an eye keeps them closed";
    nextPage();
    EXPECT_EQ(sprite(kLeftEyeCucumber)->getOpacity(), 0);
    EXPECT_NE(findByFile(kOpenEyes), nullptr);
    // Laying the slice parked it out of the way, so the turn must also bring it home to the panel.
    EXPECT_EQ(leftSlice->getPosition(), fitted(kLeftCucumberHome));
}

}  // namespace
}  // namespace game::test
