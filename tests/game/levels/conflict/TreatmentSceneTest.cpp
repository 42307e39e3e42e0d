// Level 7's treatment scene around its tools: the narration and Lisa's first thought, the reminders,
// the guard while a thought is up, the panel's two pages, and the closing talk up to the popup.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "HospitalFixture.h"
#include "TrackNames.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Label.h"
#include "game/kit/ExitPopup.h"
#include "game/kit/LevelScene.h"

namespace game::test {
namespace {

using namespace treatment;

// Runs the treatment scene against its clock and its touches, and reads the outcome from bubbles,
// tracks, opacities and the frames in which sounds were played. Tests of the opening boot the
// scene plainly and live through its narration and first thought, while those of the arrows and
// the closing talk begin from bootTreatmentReady. Sound times are compared as frame numbers, with
// seconds turned into frames by framesIn and a frame or two of tolerance. What is visible is
// checked shortly after its beat, once the change has had time to happen.
class TreatmentSceneTest : public HospitalFixture {
protected:
    // The search starts at the given bubble, so it cannot pick up the other speaker's line.
    stage::Label* thought(stage::Node* bubble) const { return findFirst<stage::Label>(bubble); }
    std::string currentAnimation(stage::SkeletonNode* skeleton) const {
        return playingOn(skeleton, hospital::kCharacterTrack);
    }
    // A reminder may be any of several voices, so the plays of all of them are gathered.
    std::vector<Played> reminders() const { return playsOfAny(kReminders); }
    // Indexed by the Tool enum's values; the pages' expected places must keep the same order, as
    // the arrays are compared whole.
    std::array<float, kToolCount> toolsX() const {
        std::array<float, kToolCount> x{};
        for (int t = 0; t < kToolCount; ++t)
            x[static_cast<std::size_t>(t)] = tool(static_cast<Tool>(t))->getPosition().x;
        return x;
    }
};

TEST_F(TreatmentSceneTest, TheNarrationComesFirstAndLisasFirstThoughtEightSecondsIn) {
    int start = now();
    bootLevel<Hospital_view>();
    EXPECT_EQ(stage::Audio::instance().backgroundMusicFile(), kMusic);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->getLocalZOrder(), kNarrationZ);
    // The hand stands on the tweezers at full opacity until its first blink.
    stage::Node* hand = findByFile(kHintHand);
    advance(0.1f);
    EXPECT_EQ(hand->getPosition(), tool(Tweezers)->getPosition());
    EXPECT_EQ(hand->getOpacity(), 255);

    // One stop serves both checks: the voice's start is read back from the recorded frames, while
    // the card's absence is seen now.
    runTo(start, kNarrationDelay + kNarrationDuration + 0.1f);
    EXPECT_NEAR(frameOf(kNarrationVoice) - start, framesIn(kNarrationDelay), 1);
    EXPECT_EQ(card(), nullptr) << "the card goes once its time is up";

    runTo(start, kFirstThoughtAt + 0.05f);
    EXPECT_NEAR(frameOf(kThoughts[0].voice) - start, framesIn(kFirstThoughtAt), 1);
    EXPECT_TRUE(lisaBubble()->isVisible());
    EXPECT_EQ(thought(lisaBubble())->getString(), kThoughts[0].text);
    EXPECT_EQ(currentAnimation(girl()), kThinkAnimation);
    runTo(start, kFirstThoughtAt + kThoughts[0].hold + 0.05f);
    EXPECT_FALSE(lisaBubble()->isVisible());
}

TEST_F(TreatmentSceneTest, ATouchWhileAThoughtIsUpStopsItsVoiceAndPicksNothingAndEndsTheReminders) {
    bootLevel<Hospital_view>();
    // Half a second into the thought its bubble is still up, which is the state this test needs
    // before it touches anything.
    advance(kFirstThoughtAt + 0.5f);
    const Played* voice = lastPlay(kThoughts[0].voice);
    ASSERT_NE(voice, nullptr);
    // Taken after the voice began, so that only sounds caused by the two taps below can follow it.
    std::size_t mark = timeline().size();

    // Both taps land on things that answer at other times: a tool that can be held and an arrow
    // that turns the page.
    tapBox(tool(Tweezers));
    tapBox(nextArrow());
    EXPECT_TRUE(stopped(voice->id));
    EXPECT_TRUE(lisaBubble()->isVisible()) << "the bubble stays for its time";
    EXPECT_NE(tool(Tweezers)->getTag(), kHeldTag);
    EXPECT_EQ(runningLayer()->getScaleX(), 1.0f);
    EXPECT_EQ(nextArrow()->getOpacity(), kOpen);
    EXPECT_TRUE(filesPlayed(mark).empty()) << "not even a tap sound";

    // Ninety seconds would have room for three reminders at 30 s apart.
    advance(90.0f);
    EXPECT_TRUE(reminders().empty()) << "the first touch ended them for good";
}

TEST_F(TreatmentSceneTest, RemindersComeEveryThirtySecondsUntilTheFirstTouch) {
    int start = now();
    bootLevel<Hospital_view>();
    // The per-frame counter passes 30 on the 31st frame; the reminders come every 30 s from there.
    runTo(start, 31.0f / kFramesPerSecond + 60.0f + 0.1f);
    std::vector<Played> heard = reminders();
    // The first is due 31 frames and 30 s after the start, the second 30 s later, just 0.1 s
    // before this moment. So the tap below finds the second voice freshly begun and has something
    // to stop. ASSERT, because both entries are indexed next.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].frame - start, 31 + framesIn(30.0f), 2);
    EXPECT_NEAR(heard[1].frame - heard[0].frame, framesIn(30.0f), 1);

    tap(384.0f, 950.0f);
    EXPECT_TRUE(stopped(heard[1].id));
    // Three more reminders would fit in here, so a count still at two shows that the touch ended
    // the series as well as the voice.
    advance(90.0f);
    EXPECT_EQ(reminders().size(), 2u);
}

TEST_F(TreatmentSceneTest, TheArrowsTurnThePagesAndAnArrowAtTheEndOfThePagesDoesNothing) {
    bootTreatmentReady();
    // Each tap waits `before`, then the tools get 0.6 s for the 0.5 s move.
    struct Turn {
        const char* press;
        float before;
        std::array<float, kToolCount> x;
        uint8_t next, prev;
    };
    // Counted from the turn in the second row, the third row taps at about 0.6 + 0.2 = 0.8 s,
    // inside the 1 s rest, and is ignored. The fourth taps at 0.8 + 0.6 + 0.5 = 1.9 s, after the
    // rest, and finds no further page. The fifth follows only 0.6 s later and does turn, which
    // shows that an arrow with nowhere to go starts no rest of its own.
    const Turn turns[] = {
        {"prev", 0.0f, kFirstPageX, kOpen, kLocked},   // already on the first page
        {"next", 0.0f, kSecondPageX, kLocked, kOpen},
        {"prev", 0.2f, kSecondPageX, kLocked, kOpen},  // touches rest 1 s after a turn
        {"next", 0.5f, kSecondPageX, kLocked, kOpen},  // already on the second page
        {"prev", 0.0f, kFirstPageX, kOpen, kLocked},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.press);
        advance(turn.before);
        // Wrapped in std::string because == on two const char pointers would compare addresses and
        // not the words.
        tapBox(std::string(turn.press) == "next" ? nextArrow() : prevArrow());
        advance(kPageTurn + 0.1f);
        // An exact comparison of floats: the tools must end right on the page's places, not merely
        // near them.
        EXPECT_EQ(toolsX(), turn.x);
        EXPECT_EQ(nextArrow()->getOpacity(), turn.next);
        EXPECT_EQ(prevArrow()->getOpacity(), turn.prev);
    }
    // Each turn that happened played the tap sound, and only those.
    EXPECT_EQ(timesPlayed("common pick.mp3"), 2);
}

TEST_F(TreatmentSceneTest, TheClosingTalkRunsItsLinesAndEndsTheLevelAt23Point76Seconds) {
    Hospital_view* scene = bootTreatmentReady();
    // Called directly on the scene, so the talk begins without any tool having been used; the
    // times below count from here.
    scene->endConvertion();
    int start = now();
    EXPECT_EQ(lisaBubble()->getPosition(), (stage::Vec2{219.06f, 700.33f}));

    struct Line {
        float at;
        const char* voice;
        stage::Sprite* shown;
        stage::Sprite* hidden;
        const char* text;
        stage::SkeletonNode* speaker;
        const char* animation;
    };
    // Each line names the bubble that must be up and the one that must be down, so a bubble left
    // over from the previous speaker fails. The sprites are fetched once, before the talk, and the
    // same two serve all four lines.
    const Line lines[] = {
        {4.0f, "Take care of yourself John.mp3", lisaBubble(), johnBubble(), "Take care of yourself John.", girl(),
         "Idle_To_Lipsing"},
        {7.0f, "Yeah Lisa, dont worry I am feel much more.mp3", johnBubble(), lisaBubble(),
         "Yeah Lisa, don't worry I am feel much more better right now.", boy(), "Lipsing"},
        {12.16f, "Your company is healing me faster.mp3", johnBubble(), lisaBubble(),
         "Your company is healing me faster.", boy(), "Lipsing"},
        {15.76f, "Ha Ha Ha.mp3", lisaBubble(), johnBubble(), "Ha Ha Ha", girl(), "Lipsing"},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.voice);
        runTo(start, line.at + 0.05f);
        EXPECT_NEAR(frameOf(line.voice) - start, framesIn(line.at), 1);
        EXPECT_TRUE(line.shown->isVisible());
        EXPECT_FALSE(line.hidden->isVisible());
        EXPECT_EQ(thought(line.shown)->getString(), line.text);
        EXPECT_EQ(currentAnimation(line.speaker), line.animation);
        // Touches stay off: a tap stops no line.
        tapBox(tool(Tweezers));
        // During the opening thought the same tap cuts the voice off, so a voice that plays on
        // here shows that touches are disabled.
        EXPECT_FALSE(stopped(lastPlay(line.voice)->id));
    }

    // The ending adds up from the last line: 15.76 + 3 = 18.76 s for the praise, 4 s more for the
    // burst at 22.76 s, and the popup 1 s later at 23.76 s. The stops at 23.7 and 23.8 s below lie
    // on either side of it.
    runTo(start, 18.76f + 0.05f);
    const char* praise = "Well done! you did a great job he is feeling well.mp3";
    EXPECT_NEAR(frameOf(praise) - start, framesIn(18.76f), 1);
    EXPECT_FALSE(lisaBubble()->isVisible());
    EXPECT_FALSE(johnBubble()->isVisible());
    // The second burst's delay replaced the first's: one burst, 4 s after the praise.
    runTo(start, 23.7f);
    ASSERT_EQ(timesPlayed("particle.mp3"), 1);
    EXPECT_NEAR(frameOf("particle.mp3") - start, framesIn(18.76f + 4.0f), 1);
    EXPECT_EQ(layerChild<ExitPopup>(), nullptr);
    runTo(start, 23.8f);
    ExitPopup* popup = layerChild<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), kModalZ);
    EXPECT_EQ(popup->getTag(), kModalTag);
    // Level 6's tests find this flag false under the pause popup, so here it marks the popup as
    // the level-complete one.
    EXPECT_TRUE(IsWellDonePopup);
}

}  // namespace
}  // namespace game::test
