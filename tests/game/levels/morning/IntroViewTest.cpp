// The introduction dialogue: the start hint, the 21 steps' lines and timings, the handshakes, the
// thoughts, the listeners' reactions, the reminders and the level's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "IntroFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"

namespace game::test {
namespace {

using namespace intro;

// Events are only noticed frame by frame, so a measured time may be off by up to two and a half
// frames.
constexpr float kSlack = 2.5f * stage::test::Harness::kFrame;
// Below every real time, so it serves as the mark for something not seen yet, as the table's entry
// for a Next that does not come, and as the bound a successful wait must exceed.
constexpr float kNever = -1.0f;
// Seconds from the tap on a ready Next to the start of the following step.
constexpr float kPressToNextStep = 0.6f;

// Which of these is spoken is left open: the reminder tests accept any one of them and rule out
// all of them.
const std::vector<std::string> kReminderLines = {
    "Hey everybody is giving their introduction.mp3",
    "They are waiting for you.mp3",
    "What an interesting.mp3",
    "tap on the screen to continue.mp3",
};

TEST_F(IntroTest, TheFirstTouchOnlyTakesTheStartHintAwayEvenOnThePauseButton) {
    IntroView* view = bootIntro();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(whichLevel, 3);
    EXPECT_EQ(audio().backgroundMusicFile(), "intro view music.mp3");
    ASSERT_TRUE(startHintShown());
    advance(1.2f);
    EXPECT_EQ(filesPlayed(), std::vector<std::string>{"tap anywhere on the screen to continue.mp3"});

    // The tap lands on the pause button on purpose: the hint must go while no pause popup opens.
    tapOn(pauseButton());
    advance(0.5f);
    EXPECT_FALSE(startHintShown());
    EXPECT_EQ(startHint()->getPosition(), kParkedPlace);
    EXPECT_EQ(findFirst<ExitPopUp1>(), nullptr);

    // 1 s to the opening line, 6 s, then 1 s to step 1.
    float waited = waitForStep(1, kHintToFirstStep);
    // The wait began after the half second above and the frame of the tap, so both are added back
    // before comparing with the full 8 s.
    EXPECT_NEAR(waited + 0.5f + kFrame, kHintToFirstStep, kSlack);
    EXPECT_EQ(filesPlayed(), (std::vector<std::string>{"tap anywhere on the screen to continue.mp3",
                                                        "Hey an interesting conversation is going on.mp3",
                                                        "Hello guys I am Lisa.mp3"}));

    // From now on the pause button pauses.
    tapOn(pauseButton());
    advance(0.5f);
    EXPECT_NE(findFirst<ExitPopUp1>(), nullptr);
}

struct StepCase {
    int step;
    const char* voice;
    float voiceAt;  // after the step starts
    float readyAt;  // Next ready after the step starts
};

// Next follows the step's own timing, not just its start: in step 5 the line waits 1.0 s and Next
// is ready at 4.3 s, 3.3 s after the line. Step 21 has no ready time because it leads to the
// level's end.
constexpr StepCase kStepCases[] = {
    {1, "Hello guys I am Lisa.mp3", 0.0f, 3.3f},
    {2, "Hi I am Jack I just.mp3", 0.0f, 3.3f},
    {3, "Hey I am Ellena.mp3", 0.0f, 3.3f},
    {4, "Ellena nice name.mp3", 0.0f, 3.3f},
    {5, "Thanks Jack.mp3", 1.0f, 4.3f},
    {6, "I am John.mp3", 0.0f, 3.3f},
    {7, "I am Robin.mp3", 0.0f, 3.3f},
    {8, "Our college is amazing.mp3", 0.0f, 4.3f},
    {9, "Yeah it is highly esteemed.mp3", 0.3f, 4.6f},
    {10, "I am sure just like this first day.mp3", 0.0f, 5.3f},
    {11, "It would be an adventures.mp3", 0.0f, 3.3f},
    {12, "Lisa is so pretty I wanna be.mp3", 0.3f, 4.9f},
    {13, "Wow Johns outfit is awesome.mp3", 0.3f, 4.9f},
    {14, "I hope faculties are not.mp3", 0.0f, 4.3f},
    {15, "Hey when is the.mp3", 0.0f, 4.3f},
    {16, "No clue May be in the.mp3", 0.5f, 4.8f},
    {17, "I think its time for our class.mp3", 0.0f, 3.3f},
    {18, "It was amazing meeting.mp3", 0.0f, 4.3f},
    {19, "Yeah I dont want to be late.mp3", 0.0f, 3.3f},
    {20, "catch you guys soon.mp3", 0.0f, 2.3f},
    {21, "Bye Guys.mp3", 0.8f, kNever},
};

TEST_F(IntroTest, EveryStepSpeaksItsLineAndLetsThePlayerGoOnAtItsTime) {
    IntroView* view = bootIntro();
    tapAnywhere();
    // Step 1 is timed from the touch that removes the hint, 8 s; each later step is timed from the
    // tap on Next, set at the end of the loop.
    float stepExpected = kHintToFirstStep;
    // Zero means there is no earlier line yet, so the check that a line stops the one before it is
    // skipped for step 1.
    unsigned previousVoice = 0;
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        std::size_t from = timeline().size();
        if (c.step == 2) previousVoice = view->getVoiceId();
        // Frame by frame from the tap: when the step starts, when its line is asked for, when Next
        // is ready. A tap shortly before that moment must change nothing.
        float started = kNever, voiced = kNever, ready = kNever;
        bool earlyTapped = false;
        // Leaves a second beyond the expected ready time, for step 1 that is 8 + 3.3 + 1 = 12.3 s.
        // Step 21 gets a flat 7 s, since its loop runs to the limit without Next coming.
        float limit = stepExpected + (c.readyAt == kNever ? 7.0f : c.readyAt + 1.0f);
        for (float now = 0.0f; now <= limit; now += kFrame) {
            if (started < 0.0f && view->getStep() == c.step) started = now;
            if (voiced < 0.0f && lastPlay(c.voice, from)) voiced = now;
            // Next counts only once this step has started; before that, the button could still be
            // at full size from the step before.
            if (started >= 0.0f && nextReady()) {
                ready = now;
                break;
            }
            // One tap 0.2 s before Next is due. The continue skips the step below, as the tap
            // itself stands for this pass's frame; stepping as well would put the measured times a
            // frame behind.
            if (started >= 0.0f && c.readyAt != kNever && !earlyTapped && now >= started + c.readyAt - 0.2f) {
                earlyTapped = true;
                tapAnywhere();
                continue;
            }
            step();
        }
        ASSERT_GE(started, 0.0f);
        EXPECT_NEAR(started, stepExpected, kSlack);
        ASSERT_GE(voiced, 0.0f);
        EXPECT_NEAR(voiced - started, c.voiceAt, kSlack);
        if (c.readyAt == kNever) {
            EXPECT_LT(ready, 0.0f);
        } else {
            EXPECT_TRUE(earlyTapped);
            EXPECT_NEAR(ready - started, c.readyAt, kSlack);
            // The early tap must not have been kept and acted on later: the dialogue is still in
            // the same step when Next becomes ready.
            EXPECT_EQ(view->getStep(), c.step);
        }
        // Each line stops the one before it and becomes the scene's voice.
        if (previousVoice != 0) {
            EXPECT_TRUE(stopsBefore(c.voice, previousVoice));
        }
        const Played* line = lastPlay(c.voice, from);
        ASSERT_NE(line, nullptr);
        EXPECT_NE(line->id, 0u);
        EXPECT_EQ(view->getVoiceId(), line->id);
        previousVoice = line->id;

        if (c.readyAt != kNever) tapAnywhere();
        // The tap has already used one frame of the 0.6 s by the time the next loop starts
        // counting from zero.
        stepExpected = kPressToNextStep - kFrame;
    }
}

struct HandshakeCase {
    int step;
    int speaker;
    const char* animation;
    const char* voice;
    float greetingAt;
};

constexpr HandshakeCase kHandshakes[] = {
    {6, John, "John_Handshek", "I am John.mp3", 1.2f},
    {7, Robin, "Robin_Handshek", "I am Robin.mp3", 1.0f},
};

TEST_F(IntroTest, HandshakesStandInForRobinJohnAndLisaUntilNextIsReady) {
    IntroView* view = bootIntro();
    startDialogue();
    for (const HandshakeCase& c : kHandshakes) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // Stops one step short and taps by hand, so that the timeline mark is taken before the
        // handshake's own sounds begin. In the second round step 6 is already running, and only
        // the wait for Next remains.
        playTo(c.step - 1);
        ASSERT_GT(waitFor([&] { return nextReady(); }, 10.0f), -1.0f);
        std::size_t from = timeline().size();
        tapAnywhere();
        ASSERT_GT(waitForStep(c.step, 1.0f), -1.0f);

        stage::SkeletonNode* shake = handshake();
        EXPECT_TRUE(shake->isVisible());
        ASSERT_NE(shake->getCurrent(0), nullptr);
        EXPECT_EQ(shake->getCurrent(0)->getAnimationName(), c.animation);
        // The resting loop is already queued behind the handshake when the step begins, so the
        // skeleton does not stay on its last pose.
        ASSERT_NE(shake->getCurrent(0)->getNext(), nullptr);
        EXPECT_EQ(shake->getCurrent(0)->getNext()->getAnimationName(), "Idle");
        EXPECT_TRUE(shake->getCurrent(0)->getNext()->getLoop());
        for (int hidden : {Robin, John, LisaSide, LisaBack}) EXPECT_FALSE(character(hidden)->isVisible());
        // The hidden speaker and Lisa's side figure play the same animation unseen, in step with
        // the handshake that stands in for them.
        for (int player : {c.speaker, static_cast<int>(LisaSide)})
            EXPECT_EQ(character(player)->getCurrent(0)->getAnimationName(), c.animation);

        // The greeting is heard beside the line, which stays the scene's voice.
        float greeted = waitFor([&] { return lastPlay("hi.mp3", from) != nullptr; }, 3.0f);
        EXPECT_NEAR(greeted, c.greetingAt, kSlack);
        EXPECT_EQ(view->getVoiceId(), lastPlay(c.voice, from)->id);

        // 3 s in the three come back together, and Next grows from then.
        float back = waitFor([&] { return !shake->isVisible(); }, 3.0f);
        // The second wait starts at the greeting, so the two are added: for John 1.2 + 1.8 = 3.0 s
        // from the start of the step.
        EXPECT_NEAR(greeted + back, 3.0f, kSlack);
        for (int shown : {Robin, John, LisaSide}) EXPECT_TRUE(character(shown)->isVisible());
        // Only her side figure returns; showing the back one too would put Lisa on stage twice.
        EXPECT_FALSE(character(LisaBack)->isVisible());
        EXPECT_FALSE(nextReady());
    }
}

struct ThoughtCase {
    int step;
    const char* picture;
    const char* text;
    float textSize;
    bool mirrored;
    stage::Vec2 place;
};

const ThoughtCase kThoughts[] = {
    {12, "Thinking_popup 1.png", "Lisa is so pretty,\nI wanna be\nfriend with her.", 21.0f, false, {687.0f, 501.0f}},
    {13, "Thinking_popup 2.png", "Wow! John's\noutfit is awesome.", 23.0f, true, {465.0f, 591.0f}},
};

TEST_F(IntroTest, ThoughtsGrowInTheBubbleAndShrinkBeforeNextIsReady) {
    ASSERT_NE(bootIntro(), nullptr);
    startDialogue();
    for (const ThoughtCase& c : kThoughts) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        playTo(c.step);
        stage::Sprite* bubble = thinkBubble();
        // These are read as soon as the step has begun: picture, mirroring, text and size must all
        // be set before the bubble grows. The same bubble serves both thoughts, so the second case
        // also shows that nothing is left over from the first.
        EXPECT_EQ(bubble->getPosition(), c.place);
        EXPECT_EQ(bubble->getFileName(), c.picture);
        EXPECT_EQ(bubble->isFlippedX(), c.mirrored);
        EXPECT_EQ(thinkText()->getString(), c.text);
        EXPECT_EQ(thinkText()->getFontSize(), c.textSize);
        advance(0.4f);
        EXPECT_FLOAT_EQ(bubble->getScaleX(), 1.3f);
        // Now 0.4 + 4.3 = 4.7 s into the step, 0.2 s before Next is ready at 4.9 s; the bubble
        // must be gone by then.
        advance(4.3f);
        EXPECT_FLOAT_EQ(bubble->getScaleX(), 0.0f);
    }
}

TEST_F(IntroTest, ReactionsNeverPickTheSpeaker) {
    IntroView* view = bootIntro();
    const std::set<std::string> reactions = {"Happy_2", "Left", "Happy2_EB", "Happy", "Happy_EB", "Right", "Smile"};
    constexpr int kRounds = 200;
    for (int speaker = 0; speaker < kCharacterCount; ++speaker) {
        SCOPED_TRACE("speaker " + std::to_string(speaker));
        std::vector<int> reacted(kCharacterCount, 0);
        for (int round = 0; round < kRounds; ++round) {
            std::vector<stage::TrackEntry*> before;
            // Every character gets a fresh entry each round, so a reaction left from an earlier
            // round cannot be counted again. The entries are kept to compare with afterwards.
            for (int i = 0; i < kCharacterCount; ++i) before.push_back(character(i)->setAnimation(0, "Idle", false));
            view->Animation_Random(speaker);
            for (int i = 0; i < kCharacterCount; ++i) {
                stage::TrackEntry* now = character(i)->getCurrent(0);
                // A reaction shows either as a new current entry or as one queued behind the old
                // entry.
                bool touched = now != before[static_cast<std::size_t>(i)] || now->getNext() != nullptr;
                if (!touched) continue;
                ++reacted[static_cast<std::size_t>(i)];
                // A name no skeleton has leaves the entry as it was, with the follow-up behind it.
                const std::string& name = now->getNext() && now == before[static_cast<std::size_t>(i)]
                                              ? now->getNext()->getAnimationName()
                                              : now->getAnimationName();
                EXPECT_TRUE(reactions.count(name)) << name;
            }
        }
        // The speaker must stay untouched in all 200 rounds, while each of the others must react
        // in more than 50 of them.
        for (int i = 0; i < kCharacterCount; ++i) {
            if (i == speaker)
                EXPECT_EQ(reacted[static_cast<std::size_t>(i)], 0);
            else
                EXPECT_GT(reacted[static_cast<std::size_t>(i)], kRounds / 4) << "character " << i;
        }
    }
}

TEST_F(IntroTest, RemindersComeAfterFiftyOneSilentSecondsAndGiveWayToTheNextLine) {
    IntroView* view = bootIntro();
    startDialogue();
    // The voice of step 1, which the reminder is expected to stop when it speaks.
    unsigned line = view->getVoiceId();
    std::size_t from = timeline().size();
    // Stops are looked for only among the audio calls made from here on.
    std::size_t callsFrom = audio().calls().size();
    auto reminder = [&]() -> const Played* {
        for (const std::string& file : kReminderLines)
            if (const Played* played = lastPlay(file, from)) return played;
        return nullptr;
    };
    // The count started 1 s before step 1: 31 s of counting, then 20 s.
    float waited = waitFor([&] { return reminder() != nullptr; }, 60.0f);
    // The full 51 s less the second already gone when step 1 began leaves 50 s.
    EXPECT_NEAR(waited, 50.0f, 1.0f + kSlack);
    const Played* spoken = reminder();
    ASSERT_NE(spoken, nullptr);
    // Kept for the check below that Jack's line stops this reminder.
    unsigned reminderId = spoken->id;
    bool lineStopped = false;
    for (std::size_t i = callsFrom; i < audio().calls().size(); ++i)
        lineStopped |= audio().calls()[i].op == stage::AudioCall::Op::StopEffect && audio().calls()[i].id == line;
    EXPECT_TRUE(lineStopped);

    tapAnywhere();
    ASSERT_GT(waitForStep(2, 1.0f), -1.0f);
    advance(0.1f);
    EXPECT_TRUE(stopsBefore("Hi I am Jack I just.mp3", reminderId));
    // The touch started the count again: no reminder for the next 50 s.
    std::size_t afterTouch = timeline().size();
    // About 46 s since the touch, still short of the silence a reminder needs.
    advance(45.0f);
    for (const std::string& file : kReminderLines) EXPECT_EQ(lastPlay(file, afterTouch), nullptr);
}

TEST_F(IntroTest, TheFarewellBurstsAndEndsTheLevelInItsPopup) {
    IntroView* view = bootIntro();
    startDialogue();
    // The counter is shared by the whole game, so the test compares it with its value before the
    // end and not with a fixed number.
    int finished = HowManyLevelPlayed;
    playTo(21);
    std::size_t from = timeline().size();
    float burst = waitFor([&] { return lastPlay("particle.mp3", from) != nullptr; }, 5.0f);
    EXPECT_NEAR(burst, 3.8f, kSlack);
    float end = waitFor([&] { return findFirst<ExitPopup>() != nullptr; }, 4.0f);
    // Both waits together run from the start of step 21: the burst at 3.8 s, then the popup 3 s
    // later.
    EXPECT_NEAR(burst + end, 6.8f, kSlack);

    auto* popup = findFirst<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup lies on the dialogue's own layer, so the view is still there to be asked for its
    // step and Next button.
    EXPECT_EQ(popup->getParent(), view);
    EXPECT_EQ(popup->getLocalZOrder(), 100000);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);
    EXPECT_EQ(HowManyLevelPlayed, finished + 1);
    EXPECT_EQ(view->getStep(), 21);
    EXPECT_FALSE(nextReady());

    // Nothing goes on from here, and no reminder speaks over the popup.
    std::size_t atEnd = timeline().size();
    tapAnywhere();
    // Longer than the 51 s of silence that would otherwise bring a reminder, so one still counting
    // would be heard here.
    advance(60.0f);
    EXPECT_EQ(view->getStep(), 21);
    for (const std::string& file : kReminderLines) EXPECT_EQ(lastPlay(file, atEnd), nullptr);
}

}  // namespace
}  // namespace game::test
