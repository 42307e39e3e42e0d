// The make-up panels: the main panel's pages and dots, the sub-panel's pages and thumbnail slots, and
// the hue slider's handler by category.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MakeupFixture.h"
#include "engine/runtime/Director.h"

namespace game::test {
namespace {

class MakeupPanelsTest : public MakeupTest {
protected:
    std::vector<int> shownButtons() const {
        std::vector<int> found;
        for (int c = 1; c <= makeover::kCategoryCount; ++c)
            if (shown(categoryButton(c))) found.push_back(c);
        return found;
    }
    // The page whose dot is white, or 0.
    int whiteDot() const {
        std::vector<stage::Node*> white = findAllByFile(makeover::kCurrentDotPicture);
        if (white.size() != 1) return 0;
        for (int p = 0; p < makeover::kMainPages; ++p)
            if (white[0]->getPositionX() == makeover::kDotXs[p]) return p + 1;
        return 0;
    }
};

TEST_F(MakeupPanelsTest, PageArrowsWalkTheFivePagesAndStopAtTheEnds) {
    bootPastOverlay();
    const struct {
        const char* tap;  // "next", "prev" or "" for the scene as built
        std::vector<int> buttons;
        int prev, next;
        int dot;
    } steps[] = {
        {"", {1, 2}, 150, 255, 1},      {"prev", {1, 2}, 150, 255, 1},  // a dim arrow does nothing
        {"next", {3, 4}, 255, 255, 2},  {"next", {5, 6}, 255, 255, 3},  {"next", {7, 8}, 255, 255, 4},
        {"next", {9}, 255, 150, 5},     {"next", {9}, 255, 150, 5},     {"prev", {7, 8}, 255, 255, 4},
        {"prev", {5, 6}, 255, 255, 3},  {"prev", {3, 4}, 255, 255, 2},  {"prev", {1, 2}, 150, 255, 1},
    };
    for (const auto& s : steps) {
        std::string tapped = s.tap;
        if (tapped == "next") tapBox(pageNext());
        if (tapped == "prev") tapBox(pagePrev());
        advance(kAfterLock);
        SCOPED_TRACE(testing::Message() << tapped << " to page " << s.dot);
        EXPECT_EQ(shownButtons(), s.buttons);
        EXPECT_EQ(pagePrev()->getOpacity(), s.prev);
        EXPECT_EQ(pageNext()->getOpacity(), s.next);
        EXPECT_EQ(whiteDot(), s.dot);
        EXPECT_EQ(findAllByFile(makeover::kDotPicture).size(), 4u);
    }
    // The dots lie beneath the background.
    EXPECT_LT(findByFile(makeover::kDotPicture)->getLocalZOrder(), findByFile("Makeup_Bg.png")->getLocalZOrder());
}

TEST_F(MakeupPanelsTest, TheSubPanelShowsFourItemsAPageInTheCategoryColumn) {
    const struct {
        int category;
        int nextTaps;
        std::vector<int> items;
        int up, next;
    } steps[] = {
        {1, 0, {1, 2, 3, 4}, 150, 255},   {1, 1, {5, 6, 7, 8}, 255, 255}, {1, 2, {9, 10}, 255, 150},
        {1, 3, {9, 10}, 255, 150},  // the dim next arrow does nothing
        {3, 0, {1, 2, 3, 4}, 150, 255},   {3, 1, {5, 6, 7, 8}, 255, 150},  // eyebrows have eight
        {3, 2, {5, 6, 7, 8}, 255, 150},   {9, 2, {9, 10}, 255, 150},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "category " << s.category << " after " << s.nextTaps << " taps");
        restart();
        bootPastOverlay();
        chooseCategory(s.category);
        for (int i = 0; i < s.nextTaps; ++i) {
            tapBox(subNext());
            step();
        }
        EXPECT_EQ(shownItems(s.category), s.items);
        for (int other = 1; other <= makeover::kCategoryCount; ++other)
            EXPECT_TRUE(other == s.category || shownItems(other).empty()) << other;
        EXPECT_EQ(subUp()->getOpacity(), s.up);
        EXPECT_EQ(subNext()->getOpacity(), s.next);
    }

    // Items 1, 5 and 9 share the top slot; the up arrow goes back a page.
    restart();
    bootPastOverlay();
    tapBox(subNext());
    step();
    tapBox(subNext());
    step();
    EXPECT_EQ(thumb(1, 9)->getPosition(), thumb(1, 1)->getPosition());
    EXPECT_EQ(thumb(1, 10)->getPosition(), thumb(1, 2)->getPosition());
    EXPECT_EQ(thumb(1, 5)->getPosition(), stage::Vec2(76.5f, 815.5f));
    EXPECT_EQ(thumb(2, 4)->getPosition(), stage::Vec2(70.51f, 330.3f));
    EXPECT_EQ(thumb(1, 1)->getAnchorPoint(), stage::Vec2(0.5f, 0.0f));
    tapBox(subUp());
    step();
    EXPECT_EQ(shownItems(1), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(subUp()->getOpacity(), 255);
    EXPECT_EQ(subNext()->getOpacity(), 255);
}

TEST_F(MakeupPanelsTest, TheSliderRecoloursOnlyTheHairEarringsAndNecklace) {
    SetEaring = 3;
    SetNeckless = 3;
    bootPastOverlay();
    stage::Slider* hue = slider();
    // Its two ends, on screen: the slider stands upright, its track hanging from its top.
    auto endOnScreen = [&](float fraction) {
        stage::Size size = hue->getContentSize();
        return hue->getNodeToWorldTransform().apply(stage::Vec2(fraction * size.width, size.height / 2.0f));
    };
    auto dragTo = [&](float fraction) {
        stage::Vec2 from = endOnScreen(0.5f), to = endOnScreen(fraction);
        drag(from.x, from.y, to.x, to.y, 0.3f);
        step();
    };
    const struct {
        int category;
        float* hue;  // nullptr: no global may change
    } cases[] = {{1, &SetHairColor}, {2, nullptr}, {5, nullptr}, {7, nullptr}, {8, &SetEaringColor}, {9, &SetnecklashColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        chooseCategory(c.category);
        SetHairColor = SetEaringColor = SetnecklashColor = 1.5f;
        // Hidden for the other categories, the slider takes no drag; shown, it reaches 0.2 to 6.5.
        hue->setScale(1.0f);
        dragTo(-0.2f);
        EXPECT_FLOAT_EQ(hue->getValue(), 0.2f);
        if (c.hue) {
            EXPECT_FLOAT_EQ(*c.hue, 0.2f);
            EXPECT_FLOAT_EQ(hueLayer(c.category)->getHue(), 0.2f);
        }
        dragTo(1.2f);
        EXPECT_FLOAT_EQ(hue->getValue(), 6.5f);
        if (c.hue) {
            EXPECT_FLOAT_EQ(*c.hue, 6.5f);
            EXPECT_FLOAT_EQ(hueLayer(c.category)->getHue(), 6.5f);
        }
        for (float* global : {&SetHairColor, &SetEaringColor, &SetnecklashColor})
            EXPECT_TRUE(global == c.hue || *global == 1.5f) << *global;
    }
}

}  // namespace
}  // namespace game::test
