// Level 10 as a child plays it: its button on the level select's second page, Skip, one item in every
// category (and a hair colour), the done button; the level-complete popup keeps the look, and the
// level started again shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MakeupFixture.h"
#include "game/kit/ExitPopup.h"
#include "game/levels/makeover/MakeoverLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

class MakeupPlaythroughTest : public MakeupTest {
protected:
    // From the level select, on whatever page it opens, to the make-up scene.
    Makeup_View* startFromLevelSelect() {
        auto* levels = dynamic_cast<LevelScreen*>(runningLayer());
        if (!levels) return nullptr;
        advance(2.2f);  // the level select takes touches from 2.1 s on
        if (!shown(levels->getLevelButton(makeover::kMakeupLevel))) {
            tapOn(levels->getNextButton());
            advance(1.6f);  // the page's buttons pop in one after another
        }
        tapOn(levels->getLevelButton(makeover::kMakeupLevel));
        return waitForScene<Makeup_View>(3.0f);
    }
    void dragSliderToItsEnd() {
        stage::Slider* hue = slider();
        stage::Size size = hue->getContentSize();
        stage::Vec2 from = hue->getNodeToWorldTransform().apply(stage::Vec2(size.width / 2.0f, size.height / 2.0f));
        stage::Vec2 to = hue->getNodeToWorldTransform().apply(stage::Vec2(size.width * 1.2f, size.height / 2.0f));
        drag(from.x, from.y, to.x, to.y, 0.3f);
        step();
    }
};

// The item a child picks in each category 1..9; several lie on a later page of the sub-panel.
constexpr int kPicks[] = {0, 3, 5, 2, 7, 4, 9, 6, 8, 10};

TEST_F(MakeupPlaythroughTest, FromTheLevelSelectToTheLevelCompletePopupWithTheLookKept) {
    boot(LevelScreen::createScene());
    step();  // the level select stops every sound as it comes
    std::size_t from = timeline().size();
    ASSERT_NE(startFromLevelSelect(), nullptr);
    EXPECT_EQ(whichLevel, makeover::kMakeupLevel);

    // The monologue's first line, cut short by Skip.
    advance(3.0f);
    skipOverlay();
    for (int category = 1; category <= makeover::kCategoryCount; ++category) {
        putOn(category, kPicks[category]);
        if (category == makeover::HairCategory) dragSliderToItsEnd();
        advance(kAfterPraise);
    }
    ASSERT_TRUE(doneButton()->isVisible());
    tapBox(doneButton());
    ASSERT_GT(waitFor([&] { return layerChild<ExitPopup>() != nullptr; }, 1.0f), -1.0f);
    advance(0.5f);
    EXPECT_EQ(layerChild<ExitPopup>()->getTag(), kModalTag);
    EXPECT_EQ(layerChild<ExitPopup>()->getLocalZOrder(), kModalZ);
    EXPECT_TRUE(IsWellDonePopup);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    // The lines in order: the monologue's first, every category's instruction (the hair's is chosen
    // already), the completion; the opening line comes once in between, at 27 s.
    std::vector<std::string> heard = filesPlayed(from);
    std::vector<std::string> story;
    int praises = 0;
    for (const std::string& file : heard) {
        if (isPraise(file))
            ++praises;
        else if (file != "common pick.mp3" && file != "Other button.mp3" && file != "particle 1.mp3" &&
                 file != makeover::kOpeningVoice)
            story.push_back(file);
    }
    std::vector<std::string> expected = {"Its necessary for me to look beautiful.mp3"};
    for (int category = 2; category <= makeover::kCategoryCount; ++category)
        expected.push_back(makeover::kCategories[category].instruction);
    expected.insert(expected.end(), {makeover::kCompletionVoice, "particle.mp3", kStopAll, "welldone.mp3"});
    EXPECT_EQ(story, expected);
    EXPECT_EQ(praises, makeover::kCategoryCount) << "each item came after the last praise's cooldown";
    EXPECT_EQ(timesPlayed(makeover::kOpeningVoice), 1);
    EXPECT_EQ(static_cast<int>(plays("particle 1.mp3", from).size()), 1 + makeover::kCategoryCount);

    // The look stays in the globals.
    const int kept[] = {SetHair, SetEyeball, SetEyeBrow, SetEyeLashes, SetEyeshadow, SetLiptics, SetBlush,
                        SetEaring, SetNeckless};
    EXPECT_TRUE(std::equal(std::begin(kept), std::end(kept), std::begin(kPicks) + 1));
    EXPECT_FLOAT_EQ(SetHairColor, 6.5f);

    // Back through the level select, the scene is rebuilt with it.
    tapOn(layerChild<ExitPopup>()->getLevelButton());
    ASSERT_NE(waitForScene<LevelScreen>(3.0f), nullptr);
    ASSERT_NE(startFromLevelSelect(), nullptr);
    for (int category = 1; category <= makeover::kCategoryCount; ++category) {
        const makeover::CategoryRow& row = makeover::kCategories[category];
        stage::Sprite* layer = faceShowing(row.picture);
        EXPECT_TRUE(layer->isVisible()) << row.picture;
        EXPECT_EQ(layer->getFileName(), stage::formatString(row.picture, kPicks[category]));
        EXPECT_TRUE(busy(thumb(category, kPicks[category])));
    }
    EXPECT_FLOAT_EQ(hueLayer(makeover::HairCategory)->getHue(), 6.5f);
    EXPECT_FLOAT_EQ(slider()->getValue(), 6.5f);
}

}  // namespace
}  // namespace game::test
