// Level 9's scene as it is built and as it opens: the face lined up across its two layers, the look
// it resets, the opening lines and the touches they hold off, the reminders until the first touch,
// her blinking, and the level end that comes once.
#include <gtest/gtest.h>

#include <cmath>

#include "SpaFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ScreenParts.h"
#include "game/levels/makeover/MakeoverFlags.h"
#include "game/levels/makeover/MakeupThinkScript.h"
#include "game/levels/makeover/Makeup_think.h"

namespace game::test {
namespace {

using namespace spa;

class SpaViewTest : public SpaFixture {
protected:
    static bool sameSpot(const stage::Vec2& a, const stage::Vec2& b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }
    std::vector<Played> reminders(std::size_t from = 0) const {
        std::vector<Played> found;
        for (std::size_t i = from; i < timeline().size(); ++i)
            for (const char* line : kReminderVoices)
                if (timeline()[i].file == line) found.push_back(timeline()[i]);
        return found;
    }
    // The frames in which her eyes showed closed, each first frame of a closing.
    std::vector<int> blinks(float seconds) {
        std::vector<int> closings;
        bool closed = false;
        for (int i = 0; i < framesIn(seconds); ++i) {
            step();
            bool nowClosed = findByFile(kClosedEyes) != nullptr;
            if (nowClosed && !closed) closings.push_back(now());
            closed = nowClosed;
        }
        return closings;
    }
};

TEST_F(SpaViewTest, TheFaceAndWhatLiesOnItStandOnTheSameSpotsAcrossItsTwoLayers) {
    SpaView* spa = bootSpa();
    ASSERT_NE(spa, nullptr);
    ASSERT_TRUE(isIphone5);
    stage::Node* faceLayer = sprite(kGirlFace)->getParent();
    EXPECT_FLOAT_EQ(faceLayer->getPositionY(), -static_cast<float>(I5_Width));
    EXPECT_FLOAT_EQ(spa->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(sprite(kBackground)->getScaleY(), kTallBackgroundScaleY);

    // Each pimple in the face layer, and its ring on the scene layer.
    std::vector<stage::Sprite*> pimples = sprites(kPimple);
    std::vector<stage::Sprite*> rings = sprites(kPimpleRing);
    ASSERT_EQ(rings.size(), kPimplePositions.size());
    for (std::size_t i = 0; i < kPimplePositions.size(); ++i) {
        EXPECT_EQ(pimples[i]->getParent(), faceLayer);
        EXPECT_EQ(pimples[i]->getTag(), kRaisedPimple);
        EXPECT_TRUE(sameSpot(boxOnScreen(pimples[i]), boxOnScreen(rings[i]))) << "pimple " << i;
        EXPECT_FALSE(rings[i]->isVisible());
    }
    // The masks (face layer) and the dirt over them (scene layer) are centred alike, a point apart.
    stage::Vec2 maskCentre = boxOnScreen(sprite(kGreenMask));
    EXPECT_LE(std::abs(maskCentre.x - boxOnScreen(sprite("Spa_DirtMask_1.png")).x), 2.0f);
    for (const char* file : {kGreenMask, kBlueMask, kWhiteMask, kCreamCover}) {
        EXPECT_EQ(sprite(file)->getParent(), faceLayer) << file;
        EXPECT_EQ(sprite(file)->getOpacity(), 0) << file;
        EXPECT_FLOAT_EQ(sprite(file)->getScaleX(), kMaskScaleX) << file;
    }
    // Cells: hidden, the face's at full size, the eyes' at half until they are re-armed.
    EXPECT_EQ(maskCells().size(), kMaskCellPositions.size());
    EXPECT_EQ(eyeCells().size(), kEyeCellPositions.size());
    for (stage::Sprite* cell : maskCells()) EXPECT_FLOAT_EQ(cell->getScale(), 1.0f);
    for (stage::Sprite* cell : eyeCells()) EXPECT_FLOAT_EQ(cell->getScale(), kEyeCellScale);
    EXPECT_EQ(sprites(kDrop).size(), kDropPositions.size());
    EXPECT_EQ(sprites(kBubble).size(), kBubblePositions.size());
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(sprite(getFormatedString(kBrowHairFormat, n))->getTag(), kBrowHairOnFace);

    // The two canvases, window-sized at the window centre.
    std::vector<stage::RenderTexture*> canvases = findAll<stage::RenderTexture>();
    ASSERT_EQ(canvases.size(), 2u);
    for (stage::RenderTexture* canvas : canvases) {
        EXPECT_EQ(canvas->getContentSize(), stage::Size(kDesignWidth, kDesignHeight));
        EXPECT_EQ(canvas->getPosition(), stage::Vec2(kDesignWidth / 2, kDesignHeight / 2));
    }
    EXPECT_EQ(canvases[0]->getLocalZOrder(), kMaskTextureZ);
    EXPECT_EQ(canvases[1]->getLocalZOrder(), kEyeTextureZ);

    // Page 0 is up: the green mask's jar and brush, the towel dimmed, the shower.
    EXPECT_EQ(pageNumber(), 0);
    EXPECT_EQ(toolInHand(), kNoTool);
    for (const std::string& file : {std::string(kMaskJars[0]), getFormatedString(kBrushFormat, 1), std::string(kTowel),
                                    std::string(kShower)})
        EXPECT_FLOAT_EQ(sprite(file)->getScale(), 1.0f) << file;
    for (const char* file : {kPimpleRemover, kMarkRemover, kTweezer, kCreamJar, kBlusher, kSteamThumb})
        EXPECT_FLOAT_EQ(sprite(file)->getScale(), 0.0f) << file;
    EXPECT_EQ(sprite(kTowel)->getOpacity(), kDimmed);
    EXPECT_EQ(sprite(kMarkRemover)->getOpacity(), kDimmed);
    EXPECT_EQ(sprite(kPrevArrow)->getParent()->getOpacity(), kDimmed);
    EXPECT_TRUE(sprites(kPageHighlight)[0]->isVisible());
    EXPECT_FALSE(sprites(kPageHighlight)[1]->isVisible());
}

TEST_F(SpaViewTest, EnteringTheSpaClearsTheDressUpItemsAndKeepsTheFrockAndTheMakeUp) {
    SetFrock = 2;
    SetEyeball = 3;
    SetHairColor = 0.5f;
    for (int* item : {&SetShoes, &SetEaring, &SetBracelate, &SetNeckless, &SetPurse, &SetHair, &SetTop, &BOYSetFrock,
                      &BOYSetTop, &BOYSetNeckless, &BOYSetEaring, &BOYSetHair})
        *item = 4;
    bootSpa();
    for (int item : {SetShoes, SetEaring, SetBracelate, SetNeckless, SetPurse, SetHair, SetTop, BOYSetFrock, BOYSetTop,
                     BOYSetNeckless, BOYSetEaring, BOYSetHair})
        EXPECT_EQ(item, 0);
    EXPECT_EQ(SetFrock, 2);
    EXPECT_EQ(SetEyeball, 3);
    EXPECT_FLOAT_EQ(SetHairColor, 0.5f);
}

TEST_F(SpaViewTest, HerThoughtsOpenTheSpaOverItsTouchesAndGoAfterElevenSeconds) {
    ASSERT_FALSE(isSpa);
    bootSpa();
    Makeup_think* overlay = layerChild<Makeup_think>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getTag(), kModalTag);
    EXPECT_EQ(overlay->getLocalZOrder(), kModalZ);
    EXPECT_FALSE(isSpa) << "the overlay took its monologue and put the flag down";
    ASSERT_TRUE(runUntilPlayed(makeover::kSpaLines[1].voice, 8.0f));
    EXPECT_EQ(frameOf(makeover::kSpaLines[0].voice), framesIn(2.0f));
    // A touch on a tool while she thinks never reaches the scene.
    fingerDown(sprite(kShower));
    EXPECT_EQ(toolInHand(), kNoTool);
    fingerUp();
    runTo(0, 11.1f);
    EXPECT_EQ(layerChild<Makeup_think>(), nullptr);
}

TEST_F(SpaViewTest, TheOpeningLinesComeAfterTheOverlayAndHoldTouchesOffUntilTheSecondHasStarted) {
    bootSpa();
    EXPECT_EQ(audio().backgroundMusicFile(), kMusic);
    ASSERT_TRUE(runUntilPlayed(kEntryVoice, 13.0f));
    EXPECT_EQ(frameOf(kEntryVoice), framesIn(kEntrySoundDelay));
    // While the lines run, a touch on a tool is taken and does nothing.
    fingerDown(sprite(kShower));
    EXPECT_EQ(toolInHand(), kNoTool);
    fingerUp();
    ASSERT_TRUE(runUntilPlayed(kEntryVoice2, 6.0f));
    EXPECT_NEAR(frameOf(kEntryVoice2), framesIn(kEntrySoundDelay + kEntryVoice2Time), 1);
    step();
    fingerDown(sprite(kShower));
    EXPECT_EQ(toolInHand(), kShowerTool);
}

TEST_F(SpaViewTest, RemindersPlayEveryTwentySecondsUntilTheFirstTouchTheSceneTakes) {
    const struct {
        const char* name;
        float touchAt;  // negative: no touch
        int reminders;  // by 65 s
    } cases[] = {
        {"no touch", -1.0f, 3},
        {"a touch during the opening lines counts for nothing", 14.0f, 3},
        {"the first taken touch ends them", 18.0f, 0},
        {"a later touch ends those still to come", 30.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        bootSpa();
        if (c.touchAt >= 0.0f) {
            runTo(0, c.touchAt);
            tap(screenOf({700, 800}));
        }
        runTo(0, 65.0f);
        std::vector<Played> played = reminders();
        EXPECT_EQ(static_cast<int>(played.size()), c.reminders);
        if (c.reminders == 3) {
            // 31 frames, then every 20 s.
            EXPECT_EQ(played[0].frame, 31 + framesIn(20.0f));
            EXPECT_EQ(played[1].frame - played[0].frame, framesIn(20.0f));
        }
    }
}

TEST_F(SpaViewTest, ATapOnThePauseButtonOpensThePausePopupAndEndsTheReminders) {
    bootPastOpening();
    tapBox(findByFile("Setting_Level.png"));
    advance(0.5f);
    ExitPopUp1* popup = layerChild<ExitPopUp1>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_EQ(popup->getLocalZOrder(), kModalZ);
    EXPECT_GE(frameOf("Other button.mp3"), 0);
    // Back in the scene, no reminder comes any more.
    tapBox(popup->getNoButton());
    advance(1.0f);
    ASSERT_EQ(layerChild<ExitPopUp1>(), nullptr);
    runTo(0, 65.0f);
    EXPECT_TRUE(reminders().empty());
}

TEST_F(SpaViewTest, HerEyesBlinkEveryTwoAndAHalfSecondsWhileOpenAndNotWhileClosed) {
    SpaView* spa = bootSpa();
    std::vector<int> closings = blinks(6.0f);
    ASSERT_EQ(closings.size(), 2u);
    EXPECT_EQ(closings[1] - closings[0], framesIn(kBlinkPeriod));
    // Opening the open eyes again keeps one timer.
    spa->openEye();
    spa->openEye();
    std::vector<int> again = blinks(5.1f);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0] - closings[1], framesIn(kBlinkPeriod));
    spa->closeEye();
    int closedAt = now();
    blinks(6.0f);
    EXPECT_NE(findByFile(kClosedEyes), nullptr) << "closed since frame " << closedAt;
    EXPECT_EQ(findByFile(kOpenEyes), nullptr);
}

TEST_F(SpaViewTest, TheLevelEndComesOnceAtTheFirstReleaseAfterTheLastStep) {
    bootSpa();
    playSpaBeforeTheSteam(*this);
    ASSERT_EQ(stepsCounted().size(), 17u);
    // Steam on her face, let go before its three seconds are up: the step comes, the level end not.
    fingerDown(sprite(kSteamThumb));
    fingerTo(boxOnScreen(sprite(kGreenMask)));
    fingerUp();
    advance(kSteamReach + 0.5f);
    ASSERT_TRUE(counted(kSteam));
    EXPECT_EQ(timesPlayed(kLevelDoneSound), 0);
    EXPECT_EQ(findByFile(kHappyFace), nullptr);

    // The next release ends the level: she smiles, thanks, and the popup follows 2 s later.
    tap(screenOf({700, 800}));
    EXPECT_NE(findByFile(kHappyFace), nullptr);
    ASSERT_NE(waitForNode<ExitPopup>(3.0f), nullptr);
    int ended = frameOf(kLevelDoneSound);
    EXPECT_NEAR(frameOf(kHappyVoice) - ended, framesIn(kHappyVoiceDelay), 1);
    EXPECT_NEAR(now() - ended, framesIn(kPopupDelay), 1);
    scene()->CompleteView();
    advance(1.0f);
    EXPECT_EQ(timesPlayed(kLevelDoneSound), 1) << "the level end never starts twice";
    EXPECT_EQ(findAll<ExitPopup>().size(), 1u);
}

}  // namespace
}  // namespace game::test
