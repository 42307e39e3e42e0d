// The level-end path and the level-complete popup: the count, the two buttons, the replay table
// with its look resets, and the ways out when there is no level to replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LevelSceneFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

using stage::AudioCall;

// Every look global, ints then hues, so a case can name the ones its replay clears.
std::vector<int*> lookItems() {
    // The lists hold addresses, not values, so a case can both write a global through its pointer
    // and recognise it in its own list by comparing pointers.
    return {&SetEyeball, &SetEyeBrow,  &SetEyeLashes, &SetEyeshadow, &SetLiptics,     &SetBlush,    &SetHair,
            &SetEaring,  &SetNeckless, &SetTop,       &SetFrock,     &SetPurse,       &SetShoes,    &SetBracelate,
            &BOYSetTop,  &BOYSetFrock, &BOYSetHair,   &BOYSetEaring, &BOYSetNeckless, &SetNoseRing, &SetTikka};
}
std::vector<float*> lookHues() { return {&SetHairColor, &SetEaringColor, &SetnecklashColor}; }

class LevelCompleteTest : public LevelSceneTest {
protected:
    // Ends the level at once through showLevelComplete() and returns the first ExitPopup among the
    // running layer's children, or nullptr when none opened. The search goes through level(), so
    // the scene passed in has to be the running one.
    ExitPopup* finish(TestLevel* scene) {
        scene->showLevelComplete();
        std::vector<ExitPopup*> open = popups<ExitPopup>();
        return open.empty() ? nullptr : open.front();
    }
    // Looks at the first child of the running scene only; no scene, or a scene without children,
    // counts as not being there.
    bool atLevelScreen() const {
        stage::Scene* scene = runningScene();
        return scene && !scene->getChildren().empty() && dynamic_cast<LevelScreen*>(scene->getChildren().front());
    }
    // A factory that counts its scenes.
    SceneFactory counting(int& made) {
        // The lambda holds the counter by reference, so the counter has to live as long as the
        // registered factory can still be called.
        return [&made] {
            ++made;
            return TestLevel::createScene();
        };
    }
};

TEST_F(LevelCompleteTest, FinishingCountsTheLevelAndOffersReplayAndLevel) {
    for (LevelClass rowClass : {LevelClass::Get_ready, LevelClass::Wakeup_View}) {
        SCOPED_TRACE(levelVariant(rowClass).className);
        LevelVariant row = levelVariant(rowClass);
        // runningFrames moves only when update() runs, so the frame check further down needs the
        // per-frame update on, whatever the row itself says.
        row.frameUpdate = true;
        TestLevel* scene = bootLevel(row);
        advance(1.5f);
        int before = HowManyLevelPlayed;
        // Booting has already made audio calls; without this, calls()[0] below would not be the
        // first call of the level end.
        audio().clearCalls();
        ExitPopup* popup = finish(scene);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(IsWellDonePopup);
        EXPECT_EQ(HowManyLevelPlayed, before + 1);
        EXPECT_EQ(popup->getTag(), kModalTag);
        EXPECT_EQ(popup->getLocalZOrder(), row.levelEndZ);
        ASSERT_GE(audio().calls().size(), 2u);
        // Stopping comes first in the list: if it came after the well-done sound, it would cut
        // that sound off.
        EXPECT_EQ(audio().calls()[0].op, AudioCall::Op::StopAllEffects);
        EXPECT_EQ(effectCount("welldone.mp3"), 1);
        EXPECT_EQ(popup->getReplayButton()->getFileName(), "EP_Replay.png");
        EXPECT_EQ(popup->getLevelButton()->getFileName(), "EP_Level.png");
        // The scene beneath runs on; only its reminders keep quiet.
        int frames = scene->runningFrames;
        advance(0.5f);
        EXPECT_GT(scene->runningFrames, frames);
        // A tap beside the two buttons must not fall through the popup to the level's own handler.
        tap(600.0f, 900.0f);
        EXPECT_EQ(scene->touchesBegan, 0);
    }
}

struct ReplayCase {
    int level;
    std::vector<int*> clearedItems;
    std::vector<float*> clearedHues;
};

TEST_F(LevelCompleteTest, ReplayStartsTheReplaySceneAfterTheLevelsLookReset) {
    // Levels 7 and 9 clear nothing, 10 clears nine items and all three hues, 11 seven items, 12
    // five BOY items. Whatever a case leaves out must survive the replay, so a reset that clears
    // too much fails as well as one that clears too little.
    const std::vector<ReplayCase> cases = {
        {7, {}, {}},
        {9, {}, {}},
        {10,
         {&SetNeckless, &SetEaring, &SetLiptics, &SetBlush, &SetEyeshadow, &SetEyeLashes, &SetEyeBrow, &SetEyeball,
          &SetHair},
         {&SetnecklashColor, &SetEaringColor, &SetHairColor}},
        {11, {&SetShoes, &SetEaring, &SetBracelate, &SetNeckless, &SetPurse, &SetHair, &SetTop}, {}},
        {12, {&BOYSetFrock, &BOYSetTop, &BOYSetNeckless, &BOYSetEaring, &BOYSetHair}, {}},
    };
    for (const ReplayCase& c : cases) {
        SCOPED_TRACE(c.level);
        // Drops the factories of the turn before, which point at that turn's counters.
        LevelRegistry::instance().clear();
        int first = 0;
        int replays = 0;
        LevelRegistry::instance().addLevel(c.level, counting(first), counting(replays));
        // Nonzero starting values make a reset visible: a cleared item reads 0 and an untouched
        // one 5, a cleared hue 0.0 and an untouched one 0.5.
        for (int* item : lookItems()) *item = 5;
        for (float* hue : lookHues()) *hue = 0.5f;
        whichLevel = c.level;

        // The reference keeps the finished scene alive after it is replaced. Otherwise the new
        // scene could be given the same address and the comparison of the two pointers below would
        // mean nothing.
        stage::RefPtr<TestLevel> scene = bootLevel();
        ExitPopup* popup = finish(scene.get());
        ASSERT_NE(popup, nullptr);
        tapOn(popup->getReplayButton());
        // A second tap in a row must not start a second replay; the count below stays at 1.
        tapOn(popup->getReplayButton());
        advance(2.0f);
        EXPECT_EQ(replays, 1);
        // The registry holds two factories per level; the replay must go through the second and
        // leave the first uncalled.
        EXPECT_EQ(first, 0);
        ASSERT_NE(level(), nullptr);
        EXPECT_NE(level(), scene.get());
        EXPECT_FALSE(IsWellDonePopup);
        for (int* item : lookItems()) {
            bool cleared = std::find(c.clearedItems.begin(), c.clearedItems.end(), item) != c.clearedItems.end();
            EXPECT_EQ(*item, cleared ? 0 : 5);
        }
        for (float* hue : lookHues()) {
            bool cleared = std::find(c.clearedHues.begin(), c.clearedHues.end(), hue) != c.clearedHues.end();
            EXPECT_FLOAT_EQ(*hue, cleared ? 0.0f : 0.5f);
        }
    }
}

TEST_F(LevelCompleteTest, ReplayWithoutALevelToReplayGoesToTheLevelSelect) {
    // 0: a scene entered without the level select; 4: a level no folder has registered yet.
    for (int level : {0, 4}) {
        SCOPED_TRACE(level);
        whichLevel = level;
        ExitPopup* popup = finish(bootLevel());
        ASSERT_NE(popup, nullptr);
        tapOn(popup->getReplayButton());
        advance(1.0f);
        EXPECT_TRUE(atLevelScreen());
    }
}

TEST_F(LevelCompleteTest, LevelShowsTheAdvertThenTheLevelSelect) {
    ExitPopup* popup = finish(bootLevel());
    ASSERT_NE(popup, nullptr);
    tapOn(popup->getLevelButton());
    // The advert waits a moment after the tap: none by 0.3 s, exactly one by 0.5 s, and the level
    // select only after that.
    advance(0.3f);
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showInterstitialAd"), 0);
    advance(0.2f);
    EXPECT_EQ(std::count(host->calls.begin(), host->calls.end(), "showInterstitialAd"), 1);
    EXPECT_FALSE(IsWellDonePopup);
    advance(0.5f);
    EXPECT_TRUE(atLevelScreen());
}

TEST_F(LevelCompleteTest, TheCharacterPlaysTapOnceInThreeSeconds) {
    ExitPopup* popup = finish(bootLevel());
    ASSERT_NE(popup, nullptr);
    stage::SkeletonNode* character = popup->getCharacter();
    tapOn(character);
    EXPECT_EQ(character->getCurrent(0)->getAnimationName(), "Tap");
    // Puts Idle back by hand, so a later "Tap" can only come from a new tap. The tap after 2.5 s
    // is still inside the three seconds and changes nothing; 0.6 s more makes 3.1 s and the tap
    // plays again.
    character->setAnimation(0, "Idle", false);
    advance(2.5f);
    tapOn(character);
    EXPECT_EQ(character->getCurrent(0)->getAnimationName(), "Idle");
    advance(0.6f);
    tapOn(character);
    EXPECT_EQ(character->getCurrent(0)->getAnimationName(), "Tap");
}

}  // namespace
}  // namespace game::test
