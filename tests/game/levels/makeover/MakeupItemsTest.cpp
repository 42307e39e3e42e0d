// Make-up items: a thumbnail puts its item on the face and into the look globals, or takes it off
// again; praise, bursts and wiggles reward it; nine used categories show the done button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MakeupFixture.h"

namespace game::test {
namespace {

class MakeupItemsTest : public MakeupTest {
protected:
    int praises(std::size_t from = 0) const {
        std::vector<std::string> files = filesPlayed(from);
        return static_cast<int>(std::count_if(files.begin(), files.end(), isPraise));
    }
};

struct ItemRow {
    int category = 0;
    const char* picture = "";
    const char* closedPicture = "";  // the closed eye's, where the category has one
    int* global = nullptr;
    // Taken off, the layer hides (else it shows item 0); the closed eye's picture is kept or reset.
    bool hidesWhenOff = false;
    bool closedResets = false;
};

TEST_F(MakeupItemsTest, AThumbnailPutsItsItemOnSwapsItAndTakesItOffInEveryCategory) {
    const ItemRow rows[] = {
        {1, "Makeupview_Hair%d.png", "", &SetHair},
        {2, "Makeupview_Eyeball%d.png", "", &SetEyeball},
        {3, "Makeupview_Eyebrow%d.png", "", &SetEyeBrow},
        {4, "Makeupview_EyeLash%d.png", "makeup_Eyeclose_eyelash_%d.png", &SetEyeLashes, false, true},
        {5, "Makeupview_EyeShadow%d.png", "makeup_Eyeclose_shadow_%d.png", &SetEyeshadow, true, false},
        {6, "Makeupview_Lips%d.png", "", &SetLiptics},
        {7, "Makeupview_Blush%d.png", "", &SetBlush, true},
        {8, "Makeupview_Earing%d.png", "", &SetEaring, true},
        {9, "Makeupview_Necklash%d.png", "", &SetNeckless, true},
    };
    for (const ItemRow& row : rows) {
        SCOPED_TRACE(row.picture);
        restart();
        bootPastOverlay();
        chooseCategory(row.category);
        auto layer = [&] { return faceShowing(row.picture); };
        auto closed = [&] { return faceShowing(row.closedPicture); };

        // On: item 2 shows, with a praise line and a burst 0.1 s after the tap; its thumbnail wiggles.
        std::size_t mark = timeline().size();
        tapItem(row.category, 2);
        int tapped = now();
        advance(0.2f);
        EXPECT_EQ(*row.global, 2);
        EXPECT_TRUE(layer()->isVisible());
        EXPECT_EQ(layer()->getFileName(), stage::formatString(row.picture, 2));
        if (*row.closedPicture) {
            EXPECT_EQ(closed()->getFileName(), stage::formatString(row.closedPicture, 2));
        }
        EXPECT_EQ(wigglingItems(row.category), std::vector<int>{2});
        EXPECT_EQ(filesPlayed(mark).front(), "Other button.mp3");
        EXPECT_EQ(praises(mark), 1);
        ASSERT_NE(lastPlay("particle 1.mp3", mark), nullptr);
        EXPECT_NEAR(lastPlay("particle 1.mp3", mark)->frame - tapped, framesIn(0.1f), 1);

        // Another item swaps the picture and the wiggle.
        advance(kAfterPraise);
        tapItem(row.category, 3);
        advance(0.2f);
        EXPECT_EQ(*row.global, 3);
        EXPECT_EQ(layer()->getFileName(), stage::formatString(row.picture, 3));
        EXPECT_EQ(wigglingItems(row.category), std::vector<int>{3});
        EXPECT_EQ(thumb(row.category, 2)->getRotation(), 0.0f);

        // The item on, tapped again, comes off: no praise, no burst, no wiggle.
        advance(kAfterPraise);
        mark = timeline().size();
        tapItem(row.category, 3);
        advance(0.5f);
        EXPECT_EQ(*row.global, 0);
        if (row.hidesWhenOff) {
            EXPECT_FALSE(layer()->isVisible());
        } else {
            EXPECT_TRUE(layer()->isVisible());
            EXPECT_EQ(layer()->getFileName(), stage::formatString(row.picture, 0));
        }
        if (*row.closedPicture) {
            EXPECT_EQ(closed()->getFileName(), stage::formatString(row.closedPicture, row.closedResets ? 0 : 3));
        }
        EXPECT_TRUE(wigglingItems(row.category).empty());
        EXPECT_EQ(filesPlayed(mark), std::vector<std::string>{"Other button.mp3"});
    }
}

TEST_F(MakeupItemsTest, NineDistinctCategoriesShowTheDoneButtonAndTheLineIsNotCutByPraise) {
    bootPastOverlay();
    for (int c = 1; c <= 8; ++c) {
        putOn(c, 1);
        advance(kAfterPraise);
    }
    // Taps in a category already used do not count twice.
    putOn(3, 2);
    advance(kAfterPraise);
    EXPECT_FALSE(doneButton()->isVisible());
    EXPECT_EQ(timesPlayed(makeover::kCompletionVoice), 0);

    // The ninth: its praise line starts and the completion line follows it in the same frame.
    std::size_t mark = timeline().size();
    putOn(9, 1);
    int tapped = now();
    const Played* line = lastPlay(makeover::kCompletionVoice, mark);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(praises(mark), 1);
    std::vector<std::string> heard = filesPlayed(mark);
    EXPECT_EQ(heard.back(), makeover::kCompletionVoice);
    advance(1.6f);
    EXPECT_FALSE(stopped(line->id));
    EXPECT_TRUE(doneButton()->isVisible());
    EXPECT_TRUE(busy(doneButton())) << "the done button pulses";
    ASSERT_NE(lastPlay("particle.mp3", mark), nullptr);
    EXPECT_NEAR(lastPlay("particle.mp3", mark)->frame - tapped, framesIn(1.5f), 1);

    // Completion comes again only once all nine are used once more; a tap taking an item off counts.
    mark = timeline().size();
    for (int c = 1; c <= 8; ++c) {
        putOn(c, 4);
        advance(kAfterPraise);
    }
    EXPECT_EQ(timesPlayed(makeover::kCompletionVoice), 1);
    putOn(9, 1);  // on already: off
    step();
    EXPECT_EQ(SetNeckless, 0);
    EXPECT_NE(lastPlay(makeover::kCompletionVoice, mark), nullptr);
    EXPECT_TRUE(doneButton()->isVisible());
}

TEST_F(MakeupItemsTest, PraiseWaitsForItsCooldownAndForTheSubPanelArrow) {
    bootPastOverlay();
    std::size_t mark = timeline().size();
    tapItem(1, 1);
    advance(1.0f);
    tapItem(1, 2);
    advance(0.5f);
    // Two put-ons 1 s apart: one praise, two bursts, the wiggle on the second.
    EXPECT_EQ(praises(mark), 1);
    EXPECT_EQ(static_cast<int>(plays("particle 1.mp3", mark).size()), 2);
    EXPECT_EQ(wigglingItems(1), std::vector<int>{2});
    advance(1.0f);
    tapItem(1, 3);
    step();
    EXPECT_EQ(praises(mark), 2);

    // The up arrow's tap effect holds praise back while it runs.
    advance(kAfterPraise);
    tapBox(subNext());
    step();
    tapBox(subUp());
    advance(0.1f);
    mark = timeline().size();
    tapItem(1, 1);
    step();
    EXPECT_EQ(SetHair, 1);
    EXPECT_EQ(praises(mark), 0);
}

TEST_F(MakeupItemsTest, JewelleryAndHairKeepTheHueTheyShowWhenAnItemGoesOnOrOff) {
    const struct {
        int category;
        float* hue;
        bool sliderHides;  // off, the slider goes for the jewellery
    } cases[] = {{1, &SetHairColor, false}, {8, &SetEaringColor, true}, {9, &SetnecklashColor, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        restart();
        bootPastOverlay();
        putOn(c.category, 1);
        advance(0.2f);
        EXPECT_TRUE(shown(slider()));
        slider()->setValue(3.0f);  // as a drag would
        EXPECT_FLOAT_EQ(*c.hue, 3.0f);
        EXPECT_FLOAT_EQ(hueLayer(c.category)->getHue(), 3.0f);

        // A new item shows no hue, and the stored hue says so.
        tapItem(c.category, 2);
        advance(0.2f);
        EXPECT_FLOAT_EQ(hueLayer(c.category)->getHue(), 0.0f);
        EXPECT_FLOAT_EQ(*c.hue, 0.0f);

        // Opened again, the category puts back what was stored: hue 0.
        chooseCategory(c.category == 1 ? 2 : 1);
        chooseCategory(c.category);
        EXPECT_FLOAT_EQ(hueLayer(c.category)->getHue(), 0.0f);
        EXPECT_FLOAT_EQ(slider()->getValue(), 0.0f);
        EXPECT_TRUE(shown(slider()));

        // Off: no hue either, and the jewellery's slider goes.
        advance(kAfterPraise);
        slider()->setValue(4.0f);
        tapItem(c.category, 2);
        advance(0.2f);
        EXPECT_FLOAT_EQ(*c.hue, 0.0f);
        EXPECT_FLOAT_EQ(hueLayer(c.category)->getHue(), 0.0f);
        EXPECT_EQ(shown(slider()), !c.sliderHides);
    }
}

}  // namespace
}  // namespace game::test
