/*
 * Exercises the home menu: what it clears on entry, when it begins to take input, its sound
 * switches, the tappable title and couple, and the way to the level select. Much of it depends on
 * time since the boot: input opens by 1.2 s, and the music is raised at 3.5 s. The tests therefore
 * add up their advance() calls carefully and place taps on either side of those moments. The
 * globals music and effects are the switch states, and they are set before the boot so that the
 * screen opens with them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/TransitionFade.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/GameState.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/shell/LevelScreen.h"
#include "game/shell/MainScreen.h"
#include "game/shell/screens/ScreensFixture.h"

namespace game {
namespace {

using stage::AudioCall;

constexpr const char* kTapSound = "common pick.mp3";
constexpr const char* kTitleVoice = "Titiel_Android.mp3";

class MainScreenTest : public test::ScreensTest {
protected:
    MainScreen* bootHome() { return bootScreen<MainScreen>(MainScreen::createScene()); }

    // Reads the ring's visibility from the skeleton slot's alpha: 0 is hidden and 1 is fully
    // shown.
    float ring2Alpha(MainScreen* home) { return home->getCharacter()->findSlot("ring2")->color.a; }
};

TEST_F(MainScreenTest, EnteringClearsTheLookButTheFrockAndTheUnofferedJewels) {
    // Given values before the boot and read back with no time passing, so the clearing has to
    // happen as the screen is entered.
    SetHair = 3;
    BOYSetTop = 2;
    SetHairColor = 0.5f;
    SetFrock = 4;
    SetTikka = 1;
    bootHome();
    EXPECT_EQ(SetHair, 0);
    EXPECT_EQ(BOYSetTop, 0);
    EXPECT_FLOAT_EQ(SetHairColor, 0.0f);
    EXPECT_EQ(SetFrock, 4);
    EXPECT_EQ(SetTikka, 1);
}

TEST_F(MainScreenTest, TouchesAndTheBackKeyWaitForTheOpeningVoice) {
    MainScreen* home = bootHome();
    advance(0.9f);  // the music switch is popping in, big enough to hit
    // Without some size the switch could not be hit at all, and the ignored tap would say nothing
    // about touches being off.
    ASSERT_GT(home->getMusicSwitch()->getScaleX(), 0.0f);
    tapOn(home->getMusicSwitch());
    back();
    EXPECT_EQ(music, 1);
    EXPECT_EQ(timesPlayed(kTapSound), 0u);
    // The back key shows up as a getInstance call to the host, so 0 here and 1 at the end tell an
    // ignored press from an accepted one.
    EXPECT_EQ(host->count("HostActivity.getInstance()"), 0u);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    advance(0.3f);
    EXPECT_EQ(audio().backgroundMusicFile(), "main screen music.mp3");
    EXPECT_EQ(timesPlayed(kTitleVoice), 1u);
    EXPECT_EQ(host->count("HostActivity.mainScreenTrue()"), 1u);
    EXPECT_EQ(host->count("HostActivity.showMore()"), 1u);
    EXPECT_TRUE(isMainFirst);
    tapOn(home->getMusicSwitch());
    EXPECT_EQ(music, 0);
    back();
    EXPECT_EQ(host->count("HostActivity.getInstance()"), 1u);
}

TEST_F(MainScreenTest, TheSwitchesTurnTheirSoundOnAndOff) {
    struct Case {
        const char* what;
        bool voice;
        int before;
        const char* shownBefore;
        const char* shownAfter;
        float volumeAfter;
        bool tapHeard;
    };
    // Music taps are heard either way, because the tap sound belongs to the voices' channel.
    // Switching the voices off plays no tap sound, while switching them on does.
    const Case cases[] = {
        {"music off", false, 1, "Setting_Music_ON.png", "Setting_Music_OFF.png", 0.0f, true},
        {"music on", false, 0, "Setting_Music_OFF.png", "Setting_Music_ON.png", 1.0f, true},
        {"voices off", true, 1, "Setting_Vocal_ON.png", "Setting_Vocal_OFF.png", 0.0f, false},
        {"voices on", true, 0, "Setting_Vocal_OFF.png", "Setting_Vocal_ON.png", 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Binds the global that the case is about, so the checks below serve both switches.
        int& sw = c.voice ? effects : music;
        sw = c.before;
        MainScreen* home = bootHome();
        stage::Sprite* button = c.voice ? home->getVoiceSwitch() : home->getMusicSwitch();
        EXPECT_EQ(button->getFileName(), c.shownBefore);
        advance(1.2f);
        // Drops the calls made while the screen opened, so the counts and the positions in the
        // list below refer to this tap alone.
        audio().clearCalls();

        tapOn(button);
        EXPECT_EQ(sw, 1 - c.before);
        EXPECT_EQ(button->getFileName(), c.shownAfter);
        EXPECT_FLOAT_EQ(c.voice ? effectsVolume() : musicVolume(), c.volumeAfter);
        EXPECT_EQ(timesPlayed(kTapSound), c.tapHeard ? 1u : 0u);
        if (c.voice && c.tapHeard) {
            // The tap is asked for while the voices are still silent.
            ASSERT_GE(audio().calls().size(), 2u);
            EXPECT_EQ(audio().calls()[0].op, AudioCall::Op::PlayEffect);
            EXPECT_EQ(audio().calls()[1].op, AudioCall::Op::EffectsVolume);
        }
        // A second tap while the switch recovers is ignored; the switch settles at the window's mean factor.
        tapOn(button);
        EXPECT_EQ(sw, 1 - c.before);
        advance(1.2f);
        EXPECT_FLOAT_EQ(button->getScaleX(), currentFit().avg);
        // The delayed raise of the music follows the switch as it is by then.
        advance(2.0f);
        // By now 1.2 + 1.2 + 2.0 = 4.4 s have passed since the boot, beyond the raise at 3.5 s. A
        // raise that used the switch's state from the boot would bring back music that was
        // switched off at 1.2 s.
        if (!c.voice) {
            EXPECT_FLOAT_EQ(musicVolume(), c.volumeAfter);
        }
        startAfresh();
    }
}

TEST_F(MainScreenTest, MusicSwitchedOffStaysSilentWhenTheMenuComesBack) {
    music = 0;
    bootHome();
    advance(5.0f);
    // Switched off means playing at volume 0, not stopped: the track runs on, even after the time
    // of the raise has passed.
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FLOAT_EQ(musicVolume(), 0.0f);
}

TEST_F(MainScreenTest, TheTitleTakesATapOnlyWhenItRests) {
    MainScreen* home = bootHome();
    advance(1.2f);
    tapOn(home->getTitle());  // still popping in
    // This one play is the opening voice, so the tap has added nothing.
    EXPECT_EQ(timesPlayed(kTitleVoice), 1u);

    advance(5.3f);  // 6.5 s: its first rest is over
    tapOn(home->getTitle());
    EXPECT_EQ(timesPlayed(kTitleVoice), 2u);
    advance(1.5f);
    tapOn(home->getTitle());  // busy for 5 s after a tap
    EXPECT_EQ(timesPlayed(kTitleVoice), 2u);
    // Reaches 11.7 s, 5.2 s after the accepted tap at 6.5 s. The ignored tap at 8.0 s must not
    // restart the wait, which would then last until 13 s.
    advance(3.7f);
    tapOn(home->getTitle());
    EXPECT_EQ(timesPlayed(kTitleVoice), 3u);
}

TEST_F(MainScreenTest, TheCoupleShowsTheRingOnceInTenSeconds) {
    MainScreen* home = bootHome();
    EXPECT_FLOAT_EQ(ring2Alpha(home), 0.0f);
    advance(1.2f);
    tapOn(home->getCharacter());
    EXPECT_EQ(timesPlayed("prapose view_prapose_Step_3_Ring.mp3"), 1u);
    EXPECT_EQ(home->getCharacter()->getCurrent(0)->getAnimationName(), "prapose_Step_3_Ring");

    // Times from here count from the accepted tap: hearts are present at 3.1 s, the ring is fully
    // shown at 4.1 s and hidden again at 10.1 s. The second tap at 3.1 s must not stretch that.
    advance(3.1f);
    EXPECT_NE(findByFile("mainheart.plist"), nullptr);
    tapOn(home->getCharacter());  // ignored for 10 s
    EXPECT_EQ(timesPlayed("prapose view_prapose_Step_3_Ring.mp3"), 1u);
    advance(1.0f);
    EXPECT_FLOAT_EQ(ring2Alpha(home), 1.0f);
    advance(6.0f);
    EXPECT_FLOAT_EQ(ring2Alpha(home), 0.0f);
}

TEST_F(MainScreenTest, ThePrivacyLinkOpensThePolicyPage) {
    MainScreen* home = bootHome();
    advance(1.2f);
    tapOn(home->getPrivacyLabel());
    // Exactly one address is expected, and only a part of it is checked, so the page may move
    // without breaking the test.
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_NE(urls[0].find("privacy"), std::string::npos);
}

TEST_F(MainScreenTest, PlayBeforeTheMusicComesUpStillBringsItUp) {
    for (int switchState : {1, 0}) {
        SCOPED_TRACE(switchState);
        music = switchState;
        MainScreen* home = bootHome();
        advance(1.2f);  // the raise is due at 3.5 s
        tapOn(home->getPlayButton());
        // Read with no time passing after the tap: Play brings the raise forward from 3.5 s to
        // now, but still obeys a switch that is off.
        EXPECT_FLOAT_EQ(musicVolume(), switchState == 1 ? 1.0f : 0.0f);
        EXPECT_EQ(timesPlayed("particle 1.mp3"), 1u);
        EXPECT_NE(findByFile("eventPartical1.plist"), nullptr);
        // Takes the clock to 4.2 s, past the moment the raise was due, so the volume checked below
        // has also survived that moment and the change of scene.
        advance(3.0f);
        EXPECT_NE(runningAs<LevelScreen>(), nullptr);
        EXPECT_FLOAT_EQ(musicVolume(), switchState == 1 ? 1.0f : 0.0f);
        startAfresh();
    }
}

TEST_F(MainScreenTest, PlayFadesToTheLevelSelectAfterTheHostsAdvertWhenItHasOne) {
    struct Case {
        bool advert;
        float fade;
    };
    for (Case c : {Case{false, 0.6f}, Case{true, 0.1f}}) {
        SCOPED_TRACE(c.advert);
        isshowFullAdAtLevelScreenFromService = c.advert;
        MainScreen* home = bootHome();
        advance(1.2f);
        tapOn(home->getPlayButton());
        tapOn(home->getMusicSwitch());  // everything is off once Play is pressed
        EXPECT_EQ(music, 1);
        // Keeps a position and not an iterator, because the call list grows during the next
        // advance and may move in memory. Searching from here skips the calls made while the home
        // menu opened.
        std::size_t beforeLeaving = host->calls.size();
        advance(1.15f);  // the button's press, then the scene change
        ASSERT_TRUE(inTransition());
        // The advert is asked for before the level select is built (its first host call).
        auto from = host->calls.begin() + static_cast<long>(beforeLeaving);
        auto advertCall = std::find(from, host->calls.end(), "VantorActivity.showInterstitialAd()");
        auto levelSelectCall = std::find(from, host->calls.end(), "HostActivity.mainScreenFalse()");
        ASSERT_NE(levelSelectCall, host->calls.end());
        // Without an advert the search ends at end(), which is not before levelSelectCall, so one
        // comparison covers both cases.
        EXPECT_EQ(advertCall < levelSelectCall, c.advert);
        // The cast relies on the inTransition() check above.
        auto* transition = static_cast<stage::TransitionScene*>(runningScene());
        EXPECT_FLOAT_EQ(transition->getDuration(), c.fade);
        EXPECT_EQ(dynamic_cast<stage::TransitionFade*>(transition) != nullptr, c.advert);
        EXPECT_EQ(dynamic_cast<TransitionRoundFade*>(transition) != nullptr, !c.advert);
        EXPECT_EQ(host->count("VantorActivity.showInterstitialAd()"), c.advert ? 1u : 0u);
        advance(c.fade + 0.05f);
        EXPECT_NE(runningAs<LevelScreen>(), nullptr);
        startAfresh();
    }
}

}  // namespace
}  // namespace game
