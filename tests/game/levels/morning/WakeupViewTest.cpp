// Level 1 beat by beat: the card and the opening voice, the busy window before the girl may be woken,
// the wake-up chain's timing (pauses included), the reminders, and the awake girl's voices.
#include <gtest/gtest.h>

#include <fstream>

#include "WakeupFixture.h"
#include "engine/platform/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/Parking.h"
#include "game/kit/ParticleSetup.h"

namespace game::test {
namespace {

// Boots the scene, runs it in simulated time and compares the frame in which each file played with
// the time expected for it. Offsets are counted from boot or from a frame the test has kept, such
// as the tap that wakeHer() returns, and runTo() moves on to a point after that frame. The helpers
// look their nodes up by picture file at every call, so no pointer outlives a scene. Tests with
// several cases rebuild the stage for each one.
constexpr const char* kCardVoice = "Finally school days are over and every girl wants to make her.mp3";
constexpr const char* kAsleep = "She is still asleep.mp3";
constexpr const char* kTapPrompt = "Tap on her to wake her up.mp3";
constexpr const char* kReminders[] = {
    "Hey, its her special day, where are you.mp3",
    "She is still asleep, lets wake her up.mp3",
    "Hey, we need to wake her up, please come back.mp3",
    "She cant wait for her morning activities,where are you_.mp3",
    "Hey, come back.mp3",
};

class WakeupViewTest : public WakeupFixture {
protected:
    // Skips the card, waits out the opening and wakes the girl; returns the frame of the tap.
    int wakeHer() {
        advance(0.5f);
        skipCard();
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions that
        // return void.
        EXPECT_TRUE(runUntilPlayed(kAsleep, 2.0f));
        // Just past the busy window, which ends between 6.6 and 6.9 s after this voice; a shorter
        // wait would have the tap refused.
        advance(7.0f);
        int tapped = tapGirl();
        EXPECT_TRUE(woken());
        return tapped;
    }
    // The first view holds the pillow, the second the bed; the zoom sprite shows the first view's
    // picture, on the layer, drawn after the first view itself.
    stage::Node* firstView() const { return findByFile("Wakwup_pillow.png")->getParent(); }
    stage::Node* secondView() const { return findByFile("Wakeup_bed.png")->getParent(); }
    // Both sprites match this file, so the last match is the zoom sprite; taking the first would
    // give the first view's own picture.
    stage::Node* zoomSprite() const { return findAllByFile("Wakup_Fist_Bg_bed.png").back(); }
    stage::Node* thinkBubble() const { return findByFile(wakeup::kBubblePicture); }
    // The louvre shows one of its frames, whichever it is on.
    stage::Node* swingSprite() const {
        for (const char* frame : wakeup::kSwingFrames)
            if (stage::Node* found = findByFile(frame)) return found;
        return nullptr;
    }
    std::vector<Played> reminders() const { return playsOfAny(kReminders); }
    // The name on the idle track, or an empty string when the track has no entry, so that a
    // comparison simply fails.
    std::string currentAnimation() const {
        stage::TrackEntry* entry = awakeGirl()->getCurrent(wakeup::kIdleTrack);
        return entry ? entry->getAnimationName() : std::string();
    }
};

// The voice follows the end of the card by 0.4 s when it is skipped: 0.5 gives 0.9 and 5.0 gives
// 5.4. The narration begins at 1.0 s, so the first skip forestalls it and the second cuts it off.
TEST_F(WakeupViewTest, OpeningVoiceFollowsTheCardOnceHoweverItEnds) {
    const struct {
        const char* name;
        float skipAt;  // negative: the card runs out
        float asleepAt;
        int narrations;
        bool narrationStopped;
    } cases[] = {
        {"card runs out", -1.0f, 11.4f, 1, false},
        {"skip before the narration", 0.5f, 0.9f, 0, false},
        {"skip while it narrates", 5.0f, 5.4f, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest calls SetUp() once per test, so each case closes the current stage and opens a
        // fresh one; the last SetUp() is matched by gtest's own TearDown().
        TearDown();
        SetUp();
        bootWakeup();
        if (c.skipAt >= 0.0f) {
            advance(c.skipAt);
            skipCard();
        }
        ASSERT_TRUE(runUntilPlayed(kAsleep, 15.0f));
        EXPECT_NEAR(frameOf(kAsleep), framesIn(c.asleepAt), 2);
        EXPECT_EQ(card(), nullptr);

        // Long enough to pass 11.4 s, when an unskipped card would have run out, so a second
        // opening voice from that timer would be counted.
        advance(30.0f);
        EXPECT_EQ(timesPlayed(kAsleep), 1);
        EXPECT_EQ(timesPlayed(kCardVoice), c.narrations);
        // Without a narration there is no play to take the frame or id from.
        if (c.narrations) {
            EXPECT_NEAR(frameOf(kCardVoice), framesIn(1.0f), 1);
            EXPECT_EQ(stopped(plays(kCardVoice).front().id), c.narrationStopped);
        }
    }
}

TEST_F(WakeupViewTest, TheGirlCanBeWokenOnlyOnceTheOpeningIsOver) {
    bootWakeup();
    advance(0.5f);
    skipCard();
    ASSERT_TRUE(runUntilPlayed(kAsleep, 2.0f));
    int opening = frameOf(kAsleep);

    runTo(opening, 6.6f);
    tapGirl();
    EXPECT_FALSE(woken());
    EXPECT_EQ(zoomSprite()->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(frameOf(kTapPrompt) - opening, framesIn(4.8f), 1);

    runTo(opening, 6.9f);
    tapGirl();
    EXPECT_TRUE(woken());
    EXPECT_GT(zoomSprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(WakeupViewTest, WakeUpChainKeepsItsBeatsAndEndsInTheLevelCompletePopup) {
    bootWakeup();
    int tapped = wakeHer();

    // Taps during the chain start nothing more: the girl is marked, later the layer is busy.
    runTo(tapped, 0.5f);
    tapGirl();
    // The change of views is over by now, and the first voice of the chain is still 0.1 s away.
    runTo(tapped, 1.1f);
    EXPECT_EQ(secondView()->getPosition(), (stage::Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(secondView()->getScale(), 1.0f);
    EXPECT_EQ(firstView()->getPosition(), kParkedPlace);
    EXPECT_FLOAT_EQ(zoomSprite()->getScale(), 0.0f);
    EXPECT_TRUE(swingSprite()->isVisible());
    tapBox(awakeGirl());

    runTo(tapped, 2.0f);
    EXPECT_EQ(currentAnimation(), "WakeUp");
    runTo(tapped, 6.9f);
    // Either idle animation may be running at this moment.
    EXPECT_TRUE(currentAnimation() == "Idle" || currentAnimation() == "Idle_EB") << currentAnimation();
    runTo(tapped, 8.0f);
    EXPECT_EQ(currentAnimation(), "Think");
    EXPECT_TRUE(thinkBubble()->isVisible());
    runTo(tapped, 12.5f);
    EXPECT_FALSE(thinkBubble()->isVisible());
    // Past the last beat at 19.2 s, so that the whole chain can be checked from the record.
    runTo(tapped, 25.0f);

    const struct {
        const char* file;
        float at;
    } beats[] = {
        {"Good morning.mp3", 1.2f},
        {"Most awaited day is here.mp3", 7.2f},
        {"She is super excited.mp3", 12.2f},
        {"particle.mp3", 18.2f},
        {kStopAll, 19.2f},
        {"welldone.mp3", 19.2f},
    };
    for (const auto& beat : beats) {
        SCOPED_TRACE(beat.file);
        // A count of one also shows that the extra taps at 0.5 and 1.1 s did not start a second
        // chain.
        EXPECT_EQ(timesPlayed(beat.file), 1);
        EXPECT_NEAR(frameOf(beat.file) - tapped, framesIn(beat.at), 1);
    }

    ExitPopup* complete = layerChild<ExitPopup>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->getLocalZOrder(), 10000);
    EXPECT_EQ(complete->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);
    EXPECT_EQ(HowManyLevelPlayed, 1);
    EXPECT_NE(findFirst<ParticleSetup>(), nullptr);
}

// The frame count runs on while the scene is paused, so the end moves by the frames between the
// two taps. Both marks are taken just before their tap, which leaves the length of a tap out of
// the difference. A pause of about 3 s moves the end from 19.2 to about 22.2 s after the girl was
// tapped.
TEST_F(WakeupViewTest, PausingDuringTheChainDelaysTheEndByThePausedTime) {
    bootWakeup();
    int tapped = wakeHer();
    runTo(tapped, 5.0f);

    int paused = now();
    tapBox(pauseButton());
    advance(3.0f);
    ExitPopUp1* pause = layerChild<ExitPopUp1>();
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->getLocalZOrder(), 100000);
    EXPECT_EQ(pause->getTag(), kModalTag);
    int resumed = now();
    tapBox(pause->getNoButton());
    advance(1.0f);
    EXPECT_EQ(layerChild<ExitPopUp1>(), nullptr);

    ASSERT_TRUE(runUntilPlayed("welldone.mp3", 25.0f));
    EXPECT_NEAR(frameOf("welldone.mp3") - tapped, framesIn(19.2f) + (resumed - paused), 2);
}

TEST_F(WakeupViewTest, PauseButtonAnswersOnlyAtFullOpacity) {
    bootWakeup();
    advance(0.5f);
    skipCard();
    advance(1.0f);
    stage::Node* button = pauseButton();

    button->setOpacity(254);
    tapBox(button);
    advance(1.0f);
    EXPECT_EQ(layerChild<ExitPopUp1>(), nullptr);

    button->setOpacity(255);
    tapBox(button);
    advance(1.0f);
    EXPECT_NE(layerChild<ExitPopUp1>(), nullptr);
    // The level-complete popup goes with this flag set; the pause popup must leave it alone.
    EXPECT_FALSE(IsWellDonePopup);
}

TEST_F(WakeupViewTest, RemindersComeEveryTwentySecondsUntilAnyone) {
    audio().setEffectLength(30.0f);  // a reminder still speaks when the touch comes
    bootWakeup();
    // Room for three reminders, at roughly 20, 40 and 60 s after the count begins; the fourth
    // would come after 80 s.
    advance(70.0f);
    std::vector<Played> spoken = reminders();
    ASSERT_EQ(spoken.size(), 3u);
    EXPECT_NEAR(spoken[0].frame, 31 + framesIn(20.0f), 2);
    EXPECT_NEAR(spoken[1].frame - spoken[0].frame, framesIn(20.0f), 1);
    EXPECT_NEAR(spoken[2].frame - spoken[1].frame, framesIn(20.0f), 1);
    // Each one silences the one before.
    EXPECT_TRUE(stopped(spoken[0].id));
    EXPECT_TRUE(stopped(spoken[1].id));
}

TEST_F(WakeupViewTest, FirstTouchAnywhereEndsTheReminders) {
    const struct {
        const char* name;
        bool onPauseButton;
    } cases[] = {{"empty floor", false}, {"pause button", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        audio().setEffectLength(30.0f);
        bootWakeup();
        // One reminder has begun and, at 30 s long, is still speaking. The girl could already be
        // woken by now, so the floor point below has to miss her.
        advance(21.0f);
        ASSERT_EQ(reminders().size(), 1u);
        unsigned speaking = reminders().front().id;

        if (c.onPauseButton) {
            tapBox(pauseButton());
            advance(1.0f);
            ASSERT_NE(layerChild<ExitPopUp1>(), nullptr);
            // Closed again so that the silence checked below cannot be put down to the pause.
            tapBox(layerChild<ExitPopUp1>()->getNoButton());
        } else {
            tap(700.0f, 150.0f);
        }
        EXPECT_TRUE(stopped(speaking));
        // Three more reminders would fall due in this time if the touch had not ended them.
        advance(70.0f);
        EXPECT_EQ(reminders().size(), 1u);
        EXPECT_FALSE(woken());
    }
}

TEST_F(WakeupViewTest, AwakeGirlSpeaksTheVoiceFileOfEachNewAnimationThatShips) {
    stage::Files::instance().addSearchPath(writablePath());
    for (const char* file : {"Wakeup_WakeUp.mp3", "Wakeup_Idle_EB.mp3"})
        std::ofstream(writablePath() + "/" + file) << "voice";
    // Drops remembered lookups, so that the files just written are found once the scene boots.
    stage::Files::instance().purgeCache();

    bootWakeup();
    int entriesOfIdleEb = 0;
    std::string last;
    // Steps one frame at a time and counts changes into Idle_EB, not frames spent in it: Idle,
    // Idle_EB, Idle_EB, Idle, Idle_EB counts two. As last is kept between calls, an entry made
    // during an unwatched tap and still running is counted too.
    auto watch = [&](float seconds) {
        for (int i = 0; i < framesIn(seconds); ++i) {
            advance(1.0f / kFramesPerSecond);
            std::string name = currentAnimation();
            entriesOfIdleEb += name == "Idle_EB" && last != "Idle_EB";
            last = name;
        }
    };
    watch(10.0f);
    skipCard();
    // The opening voice comes 0.4 s after the skip, so the tap falls about 7.1 s after it, beyond
    // the busy window.
    watch(7.5f);
    tapGirl();
    ASSERT_TRUE(woken());
    watch(25.0f);
    ASSERT_EQ(timesPlayed("welldone.mp3"), 1);

    EXPECT_EQ(timesPlayed("Wakeup_WakeUp.mp3"), 1);
    // Seen by the next frame's look at the track.
    EXPECT_NEAR(frameOf("Wakeup_WakeUp.mp3"), frameOf("Good morning.mp3"), 1);
    EXPECT_GT(entriesOfIdleEb, 0);
    EXPECT_EQ(timesPlayed("Wakeup_Idle_EB.mp3"), entriesOfIdleEb);
    // Without a file nothing is even asked for.
    EXPECT_EQ(timesPlayed("Wakeup_Idle.mp3"), 0);
    EXPECT_EQ(timesPlayed("Wakeup_Think.mp3"), 0);
}

TEST_F(WakeupViewTest, WithoutItsAssetsTheSceneStillTellsItsStory) {
    // Set before the boot, as the scene must find only the fixtures directory when it loads.
    stage::Files::instance().setSearchPaths({STAGE_FIXTURES_DIR});
    bootWakeup();
    advance(12.0f);
    // Every line is still asked for, on time; the empty skeletons simply cannot be tapped.
    EXPECT_NEAR(frameOf(kCardVoice), framesIn(1.0f), 1);
    EXPECT_NEAR(frameOf(kAsleep), framesIn(11.4f), 2);
    // At 20 s the opening is over, so a tap that does nothing is not merely one that came too
    // early.
    advance(8.0f);
    tap(384.0f, 400.0f);
    advance(1.0f);
    EXPECT_FALSE(woken());
}

}  // namespace
}  // namespace game::test
