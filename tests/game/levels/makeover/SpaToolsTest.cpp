// Picking the spa's tools and putting them back: what each pick takes into the hand, says and
// shows, and how the release slides it home; the tools that are locked; and the touches refused
// while a rub sound cools down.
#include <gtest/gtest.h>

#include <string>

#include "SpaFixture.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/Parking.h"

namespace game::test {
namespace {

using namespace spa;

class SpaToolsTest : public SpaFixture {};

TEST_F(SpaToolsTest, APickTakesTheToolIntoTheHandAndTheReleaseSlidesItHome) {
    const struct {
        int page;
        std::string rest;  // the tool's picture in the panel
        std::size_t nth;   // of the nodes showing it
        int tool;
        std::string held;   // its picture in the hand ("" for the same)
        std::string voice;  // "" for none
        DesignPlace home;
        bool raised = true;  // above the face while held
    } cases[] = {
        {0, "Spa_BrushMask1.png", 0, kBrushTool, "Spa_UseBrushMask1.png", kBrushVoice.file, kBrushHomes[0]},
        {1, "Spa_BrushMask2.png", 0, kBrushTool, "Spa_UseBrushMask2.png", kBrushVoice.file, kBrushHomes[1]},
        {0, kShower, 0, kShowerTool, kShowerInUse, kShowerVoice.file, kShowerHome},
        {5, kShower, 0, kShowerTool, kShowerInUse, "", kShowerHome},
        {3, kPimpleRemover, 0, kPimpleTool, kPimpleRemoverInUse, kPimpleVoice.file, kPimpleRemoverHome},
        {4, kDarkCircleRemover, 0, kDarkCircleTool, kDarkCircleRemoverInUse, kDarkCircleVoice.file,
         kDarkCircleRemoverHome},
        {4, kTweezer, 0, kTweezerTool, kTweezerInUse, kTweezerVoice.file, kTweezerHome},
        {5, kPanelCucumber, 0, kLeftSliceTool, "", "", kLeftCucumberHome},
        {5, kPanelCucumber, 1, kRightSliceTool, "", "", kRightCucumberHome},
        {6, kBlusher, 0, kBlusherTool, kBlusherInUse, kBlusherVoice.file, kBlusherHome},
        {6, kCreamJar, 0, kCreamTool, "", kCreamVoice.file, kCreamJarHome, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest + " on page " + std::to_string(c.page));
        restart();
        bootPastOpening();
        turnTo(c.page);
        stage::Sprite* tool = sprite(c.rest, c.nth);
        ASSERT_NE(tool, nullptr);
        std::size_t mark = timeline().size();
        fingerDown(tool);
        EXPECT_EQ(toolInHand(), c.tool);
        EXPECT_EQ(tool->getFileName(), c.held.empty() ? c.rest : c.held);
        EXPECT_EQ(tool->getLocalZOrder(), c.raised ? kOnFaceZ : 0);
        EXPECT_FALSE(findByFile("Setting_Level.png")->isVisible()) << "the pause button hides while a tool is held";
        EXPECT_EQ(plays(kPanelTap, mark).size(), 1u);
        std::vector<std::string> files = filesPlayed(mark);
        if (!c.voice.empty()) {
            ASSERT_GE(files.size(), 2u);
            EXPECT_EQ(files[0], kStopAll);
            EXPECT_EQ(files[1], c.voice);
        } else {
            EXPECT_EQ(std::count(files.begin(), files.end(), std::string(kStopAll)), 0);
        }

        fingerUp();
        EXPECT_EQ(toolInHand(), kNoTool);
        EXPECT_TRUE(findByFile("Setting_Level.png")->isVisible());
        advance(kSlideBackTime + 0.1f);
        EXPECT_EQ(tool->getPosition(), fitted(c.home));
        EXPECT_EQ(tool->getFileName(), c.rest);
        EXPECT_EQ(tool->getLocalZOrder(), 0);
    }
}

TEST_F(SpaToolsTest, TheSteamIsHeldWithoutAToolNumberAndGoesBackWithItsLoopStopped) {
    bootPastOpening();
    turnTo(6);
    stage::Sprite* steam = sprite(kSteamThumb);
    fingerDown(steam);
    EXPECT_EQ(toolInHand(), kNoTool);
    EXPECT_EQ(steam->getFileName(), kSteamInUse);
    const Played* loop = lastPlay(kSteamLoop);
    ASSERT_NE(loop, nullptr);
    fingerTo(screenOf({400, 300}));
    EXPECT_EQ(steam->getPosition(), stage::Vec2(400, 300) + stage::Vec2(0, 100));
    fingerUp();
    EXPECT_EQ(steam->getPosition(), fitted(kSteamThumbHome));
    EXPECT_EQ(steam->getFileName(), kSteamThumb);
    EXPECT_TRUE(stopped(loop->id));
}

TEST_F(SpaToolsTest, LockedToolsCannotBePicked) {
    const struct {
        const char* name;
        int page;
        const char* tool;
    } cases[] = {
        {"the towel before the drops show", 0, kTowel},
        {"the mark remover before a pimple is squeezed", 3, kMarkRemover},
        {"a tool of another page", 0, kTweezer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        bootPastOpening();
        turnTo(c.page);
        fingerDown(boxOnScreen(sprite(c.tool)) + stage::Vec2{0, 1});
        EXPECT_EQ(toolInHand(), kNoTool);
        fingerUp();
    }
}

TEST_F(SpaToolsTest, WhileARubSoundCoolsDownEveryNewTouchIsRefused) {
    bootPastOpening();
    // The shower over the bare face: after its idle frames the drops show and the towel unlocks.
    fingerDown(sprite(kShower));
    fingerTo(screenOf({400, 450}));
    step(kIdleShowerFrames);
    fingerUp();
    advance(kRest);
    ASSERT_EQ(sprite(kTowel)->getOpacity(), 255);

    // The towel rubs the face once: its sound, then 0.7 s of cool-down.
    fingerDown(sprite(kTowel));
    probeOver({400, 469});
    ASSERT_EQ(timesPlayed(kTowelRub), 1);
    fingerUp();
    advance(0.2f);

    stage::Sprite* shower = sprite(kShower);
    stage::Vec2 resting = shower->getPosition();
    std::size_t mark = timeline().size();
    fingerDown(shower);
    fingerTo(screenOf({400, 450}));
    EXPECT_EQ(toolInHand(), kNoTool);
    EXPECT_EQ(shower->getPosition(), resting) << "a refused touch drags nothing";
    fingerUp();
    EXPECT_TRUE(filesPlayed(mark).empty());
    // Not even the pause button takes it.
    tapBox(findByFile("Setting_Level.png"));
    advance(0.5f);
    EXPECT_EQ(layerChild<ExitPopUp1>(), nullptr);

    advance(kTowelCoolDown);
    fingerDown(shower);
    EXPECT_EQ(toolInHand(), kShowerTool);
}

}  // namespace
}  // namespace game::test
