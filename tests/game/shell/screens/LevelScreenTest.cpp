/*
 * Drives the level select with simulated time and taps, covering paging, tap reach, starting a
 * level, leaving the screen and the popups it opens with. A test boots the screen through the
 * fixture, moves the clock with advance(), then reads button scales, the running scene, played
 * sounds and recorded host calls. The page and the chosen level live in the globals LevelCounter
 * and whichLevel, so a page has to be set before the boot. A tap leads to a level only if
 * LevelRegistry holds a builder for it, so tests that expect a start register fake levels first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/kit/MoreAppBTNCommon.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/LevelScreenLayout.h"
#include "game/shell/MainScreen.h"
#include "game/shell/RateUsPopup.h"
#include "game/shell/UpdateAppPopup.h"
#include "game/shell/screens/ScreensFixture.h"
#include "harness/LogCapture.h"

namespace game {
namespace {

using test::FakeLevelLayer;

// Long enough for touches (1 s) and past the early-tap guard (2.1 s).
constexpr float kReady = 2.2f;

class LevelScreenTest : public test::ScreensTest {
protected:
    LevelScreen* bootLevelSelect() { return bootScreen<LevelScreen>(LevelScreen::createScene()); }

    // Covers the whole range the registry accepts, so that in the tap tests a missing level start
    // can only come from the tap being refused, not from a level without a builder.
    void registerEveryLevel() {
        for (int level = LevelRegistry::kFirstLevel; level <= LevelRegistry::kLastLevel; ++level)
            LevelRegistry::instance().addLevel(level, [] { return FakeLevelLayer::createScene(); });
    }

    // Judges by scale alone: a button counts once its pop-in has reached full size, wherever it
    // stands. That is why the parked 7 and 9 appear in page 2's list, and why callers must let the
    // pop-in finish first. The result is in ascending order, so it can be compared directly with a
    // written list.
    static std::vector<int> levelsOnScreen(const LevelScreen* screen) {
        std::vector<int> shown;
        for (int level = 1; level <= LevelScreen::kLevelCount; ++level)
            if (screen->getLevelButton(level)->getScaleX() >= 1.0f) shown.push_back(level);
        return shown;
    }
};

TEST_F(LevelScreenTest, EachPageShowsItsLevelsAndTheArrowsMarkTheEnds) {
    struct Case {
        int page;
        std::vector<int> levels;
        int prevOpacity;
        int nextOpacity;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4}, 150, 255},
        // 7 and 9 belong to page 2 too, outside the window.
        {2, {5, 6, 7, 8, 9, 10}, 255, 255},
        {3, {11, 12, 13}, 255, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Must precede the boot, because the screen takes its starting page from this global.
        LevelCounter = c.page;
        LevelScreen* screen = bootLevelSelect();
        // A freshly booted page is complete by now, even page 2 with six buttons. Turning to it
        // with the arrow is slower: there level 10 only begins at 1.0 s.
        advance(0.6f);
        EXPECT_EQ(levelsOnScreen(screen), c.levels);
        EXPECT_EQ(screen->getPrevButton()->getOpacity(), c.prevOpacity);
        EXPECT_EQ(screen->getNextButton()->getOpacity(), c.nextOpacity);
    }
    // The loop leaves page 3 running, so this also shows that 7 and 9 keep their parked place
    // while their own page is not showing.
    LevelScreen* screen = runningAs<LevelScreen>();
    for (int parked : {7, 9}) EXPECT_EQ(screen->getLevelButton(parked)->getPosition(), kParkedPlace);
}

TEST_F(LevelScreenTest, TheArrowsTurnThePagesAndStopAtTheEnds) {
    LevelScreen* screen = bootLevelSelect();
    advance(kReady);
    tapOn(screen->getPrevButton());  // at its end: nothing
    EXPECT_EQ(LevelCounter, 1);
    EXPECT_TRUE(effectsPlayed().empty());

    tapOn(screen->getNextButton());
    EXPECT_EQ(LevelCounter, 2);
    EXPECT_EQ(timesPlayed("common pick.mp3"), 1u);
    // Page 2 pops in one button after another, 0.2 s apart, the parked 7 and 9 taking their turns.
    struct Turn {
        int level;
        float delay;
    };
    const Turn turns[] = {{5, 0.0f}, {6, 0.2f}, {7, 0.4f}, {8, 0.6f}, {9, 0.8f}, {10, 1.0f}};
    float elapsed = 0.0f;
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.level);
        // Moves to 0.05 s after this button's turn by advancing only the difference. For level 6
        // that is 0.2 + 0.05 - 0.05 = 0.2 s, which puts the clock at 0.25 s after the tap.
        advance(turn.delay + 0.05f - elapsed);
        EXPECT_GT(screen->getLevelButton(turn.level)->getScaleX(), 0.0f);
        // The last button has to stay at zero until its own turn, which tells a staggered entrance
        // from one where all six start together.
        if (turn.level < 10) {
            EXPECT_FLOAT_EQ(screen->getLevelButton(10)->getScaleX(), 0.0f);
        }
        elapsed = turn.delay + 0.05f;
    }
    // Level 1 belongs to the page just left, so it must have shrunk away completely.
    EXPECT_FLOAT_EQ(screen->getLevelButton(1)->getScaleX(), 0.0f);
    EXPECT_EQ(screen->getPrevButton()->getOpacity(), 255);

    // The clock stood at 1.05 s after the last tap; another second lets level 10 finish and the
    // arrows take touches again.
    advance(1.0f);
    tapOn(screen->getNextButton());
    EXPECT_EQ(LevelCounter, 3);
    EXPECT_EQ(screen->getNextButton()->getOpacity(), 150);
    // Long enough for touches to return after the page turn, so the next tap is ignored because
    // page 3 is the last page and not because touches are still off.
    advance(1.1f);
    tapOn(screen->getNextButton());
    EXPECT_EQ(LevelCounter, 3);

    // Back to page 2 in steps of 0.15 s: level 10 comes last, at 0.75 s.
    tapOn(screen->getPrevButton());
    EXPECT_EQ(LevelCounter, 2);
    // 0.7 s stops just short of level 10's turn at 0.75 s, and the further 0.1 s below goes just
    // past it.
    advance(0.7f);
    EXPECT_FLOAT_EQ(screen->getLevelButton(10)->getScaleX(), 0.0f);
    advance(0.1f);
    EXPECT_GT(screen->getLevelButton(10)->getScaleX(), 0.0f);
    EXPECT_EQ(screen->getNextButton()->getOpacity(), 255);
}

TEST_F(LevelScreenTest, ATapCountsWithinReachOfAButtonThatHasPoppedIn) {
    registerEveryLevel();
    struct Case {
        int page;
        stage::Vec2 point;  // in the level select's own space
        int level;          // 0: none
    };
    // The finger counts as a square reaching 50 to each side, and what matters is the distance
    // from its nearest point to the button's centre. A tap 145 to the right has its edge at 145 -
    // 50 = 95 and hits; 155 gives 105 and misses. Diagonally, 100 off leaves a corner at (50, 50),
    // about 71 away, and 130 off leaves (80, 80), about 113. The limit therefore lies between 95
    // and 105. On page 2 the third and fourth places hold 8 and 10, since 7 and 9 are parked.
    const Case cases[] = {
        {1, {201.0f, 740.0f}, 1},
        {1, {590.0f, 740.0f}, 2},
        {1, {204.0f, 347.0f}, 3},
        {1, {593.0f, 347.0f}, 4},
        {1, {201.0f + 145.0f, 740.0f}, 1},           // the square's edge 95 from the centre
        {1, {201.0f + 155.0f, 740.0f}, 0},           // 105 away
        {1, {201.0f + 100.0f, 740.0f - 100.0f}, 1},  // corner 71 away
        {1, {201.0f + 130.0f, 740.0f - 130.0f}, 0},  // corner 113 away
        {1, {400.0f, 545.0f}, 0},                    // between the rows
        {2, {201.0f, 740.0f}, 5},
        {2, {590.0f, 740.0f}, 6},
        {2, {204.0f, 347.0f}, 8},
        {2, {593.0f, 347.0f}, 10},
        {3, {204.0f, 347.0f}, 13},
        {3, {593.0f, 347.0f}, 0},  // page 3 has no fourth level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " at " << c.point.x << ", " << c.point.y);
        // The cases must not see each other's whichLevel: those that expect no level check for 0,
        // right after cases that set it to 1 or more.
        startAfresh();
        LevelCounter = c.page;
        LevelScreen* screen = bootLevelSelect();
        advance(kReady);
        tapAt(screen, c.point);
        advance(0.45f);  // the button's tint, then the level's round fade
        if (c.level == 0) {
            EXPECT_EQ(whichLevel, 0);
            EXPECT_EQ(runningAs<LevelScreen>(), screen);
            continue;
        }
        EXPECT_EQ(whichLevel, c.level);
        EXPECT_NE(findByFile("level_loading.jpg", screen), nullptr);
        EXPECT_EQ(timesPlayed("particle 1.mp3"), 1u);
        ASSERT_TRUE(inTransition());
        // Outlasts the one-second fade, after which the level's own layer is the running one.
        advance(1.0f);
        EXPECT_NE(runningAs<FakeLevelLayer>(), nullptr);
    }
}

TEST_F(LevelScreenTest, ButtonsTakeNoTapBeforeTheGuardOrWhilePoppingIn) {
    registerEveryLevel();
    LevelScreen* screen = bootLevelSelect();
    advance(1.5f);  // touches are on, the guard still runs
    tapAt(screen, {201.0f, 740.0f});
    advance(0.45f);
    EXPECT_EQ(whichLevel, 0);

    // Brings the clock to 2.45 s, past the 2.1 s guard, so the arrow tap is accepted and only the
    // pop-in can block what follows.
    advance(0.5f);
    tapOn(screen->getNextButton());
    advance(1.05f);  // touches back; page 2's last button still popping
    // Level 10 starts popping 1.0 s after the arrow tap, so at 1.05 s it is only partly grown. The
    // tap below lands on its centre and would start it if size did not matter.
    ASSERT_LT(screen->getLevelButton(10)->getScaleX(), 1.0f);
    tapAt(screen, {593.0f, 347.0f});
    advance(0.45f);
    EXPECT_EQ(whichLevel, 0);
}

TEST_F(LevelScreenTest, NavigationStartsARegisteredLevelThroughTheRoundFade) {
    // Starts at -1 so that a builder that never ran cannot be mistaken for one that ran with the
    // hair already cleared to 0.
    int hairWhenBuilt = -1;
    LevelRegistry::instance().addLevel(9, [&hairWhenBuilt] {
        hairWhenBuilt = SetHair;
        return FakeLevelLayer::createScene();
    });
    bootLevelSelect();
    // Set after the boot, so that only Navigation can account for the hair being 0 when the level
    // is built. SetTop keeping its 2 shows that the clearing does not reach every look global.
    SetHair = 4;
    SetTop = 2;
    EXPECT_TRUE(LevelScreen::Navigation(9));
    EXPECT_EQ(whichLevel, 9);
    EXPECT_EQ(hairWhenBuilt, 0);  // the make-up look goes before the spa is built
    EXPECT_EQ(SetTop, 2);
    // The transition is looked for one frame after Navigation has asked for the change.
    step();
    auto* fade = dynamic_cast<TransitionRoundFade*>(runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    advance(1.0f);
    EXPECT_NE(runningAs<FakeLevelLayer>(), nullptr);
}

TEST_F(LevelScreenTest, ALevelNotInTheBuildOnlyLogsAndTheScreenStaysUsable) {
    // Only level 2 gets a builder, so the same screen can show a tap that leads nowhere and then
    // one that works.
    LevelRegistry::instance().addLevel(2, [] { return FakeLevelLayer::createScene(); });
    LevelScreen* screen = bootLevelSelect();
    advance(kReady);
    stage::test::LogCapture log("LevelScreen");
    tapAt(screen, {201.0f, 740.0f});
    advance(0.45f);
    EXPECT_TRUE(log.has("Level : 1"));
    // The choice is recorded even though no level starts, so whichLevel alone does not prove that
    // a level is running.
    EXPECT_EQ(whichLevel, 1);
    EXPECT_FALSE(inTransition());
    EXPECT_EQ(runningAs<LevelScreen>(), screen);
    EXPECT_EQ(findByFile("level_loading.jpg", screen), nullptr);

    // This second tap is the proof that the failed start left touches on and no loading picture in
    // the way.
    tapAt(screen, {590.0f, 740.0f});
    advance(0.45f);
    EXPECT_EQ(whichLevel, 2);
    advance(1.0f);
    EXPECT_NE(runningAs<FakeLevelLayer>(), nullptr);
}

TEST_F(LevelScreenTest, HomeAndTheBackKeyLeadBackToTheHomeMenu) {
    for (bool useBackKey : {false, true}) {
        SCOPED_TRACE(useBackKey);
        startAfresh();
        LevelScreen* screen = bootLevelSelect();
        advance(0.5f);
        back();  // the key waits one second
        step();
        EXPECT_EQ(runningAs<LevelScreen>(), screen);
        // Completes 2.2 s since the boot, so both ways out are now open.
        advance(kReady - 0.5f);
        if (useBackKey)
            back();
        else
            tapOn(screen->getHomeButton());
        // The key acts almost at once, while the Home button first plays its press, hence the
        // longer wait.
        advance(useBackKey ? 0.05f : 0.45f);
        auto* fade = dynamic_cast<TransitionRoundFade*>(runningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
        advance(1.0f);
        EXPECT_NE(runningAs<MainScreen>(), nullptr);
    }
}

TEST_F(LevelScreenTest, TheRatePromptComesAfterThreeFinishedLevelsUntilThePlayerRated) {
    struct Case {
        int played;
        bool rated;
        bool shown;
    };
    // The prompt needs at least three finished levels, so 4 triggers it as well as 3. Showing it
    // sets the count back to 0; when it is held back, as with 3 levels and an earlier rating, the
    // count stays as it was.
    const Case cases[] = {{2, false, false}, {3, false, true}, {4, false, true}, {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.played << (c.rated ? " rated" : ""));
        startAfresh();
        // Both values go in before the boot, since the screen decides on the popup while it opens:
        // the popup is looked for without any time passing.
        settings().setBool(RateUsPopup::kRatedKey, c.rated);
        HowManyLevelPlayed = c.played;
        bootLevelSelect();
        auto* popup = dynamic_cast<RateUsPopup*>(findByTag(LevelScreen::kPopupTag));
        EXPECT_EQ(popup != nullptr, c.shown);
        EXPECT_EQ(HowManyLevelPlayed, c.shown ? 0 : c.played);
        if (popup) {
            EXPECT_EQ(popup->getLocalZOrder(), LevelScreen::kPopupZ);
        }
    }
}

TEST_F(LevelScreenTest, TheUpdatePopupComesOncePerRunWhenTheHostHasANewerVersion) {
    host->newVersion = true;
    // Makes the rate-us popup due as well, so that both popups meet on one screen.
    HowManyLevelPlayed = 3;
    bootLevelSelect();
    // Both popups carry the same tag, so the children are walked to collect the pair in order
    // instead of being looked up by tag.
    std::vector<stage::Node*> popups;
    for (stage::Node* child : runningLayer()->getChildren())
        if (child->getTag() == LevelScreen::kPopupTag) popups.push_back(child);
    ASSERT_EQ(popups.size(), 2u);
    // The rate-us popup lies on top.
    EXPECT_NE(dynamic_cast<UpdateAppPopup*>(popups[0]), nullptr);
    EXPECT_NE(dynamic_cast<RateUsPopup*>(popups[1]), nullptr);
    EXPECT_TRUE(isFirstTimeOpenVersion);

    // A second boot in the same run asks the host again, hence the count of 2, but the flag keeps
    // the popup from returning.
    bootLevelSelect();
    EXPECT_EQ(findAll<UpdateAppPopup>().size(), 0u);
    EXPECT_EQ(host->count("HostActivity.CheckInstalledAppVersion()"), 2u);

    // Starting afresh forgets that the popup was shown, so its absence now rests on the host's
    // answer alone.
    startAfresh();
    host->newVersion = false;
    bootLevelSelect();
    EXPECT_EQ(findAll<UpdateAppPopup>().size(), 0u);
}

TEST_F(LevelScreenTest, TheCrossPromotionButtonIsAskedForHalfASecondIn) {
    LevelScreen* screen = bootLevelSelect();
    EXPECT_EQ(host->count("HostActivity.showMore()"), 0u);
    // Just past the half second, so the request has gone out exactly once.
    advance(0.55f);
    EXPECT_EQ(host->count("HostActivity.showMore()"), 1u);
    ASSERT_NE(screen->getMoreButton(), nullptr);
    EXPECT_EQ(screen->getMoreButton()->getLocalZOrder(), 100);
}

}  // namespace
}  // namespace game
