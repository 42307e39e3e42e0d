// Level 8: the typewriter and what holds Next back, the 19 steps' faces, bubbles, lines and
// animations, the touch locks of the thoughts, the lip timers, the reminders, the idle voices and the
// level's end. What stands before the chat is OpeningTest's.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChitchatFixture.h"
#include "game/core/GameState.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"

namespace game::test {
namespace {

using namespace chitchat;

constexpr int kSlackFrames = 2;

// Every byte prefix of the line, the empty one first.
std::vector<std::string> prefixesOf(const std::string& line) {
    std::vector<std::string> prefixes;
    for (std::size_t n = 0; n <= line.size(); ++n) prefixes.push_back(line.substr(0, n));
    return prefixes;
}

TEST_F(ChitchatFixture, TheTypewriterShowsEveryBytePrefixAndHoldsNextUntilACycleAfterTheLine) {
    const struct {
        const char* name;
        int step;
        const char* line;
    } cases[] = {
        {"the first line", 1, "Hey!"},
        // "’" is three bytes: two of the prefixes end inside it.
        {"the reply with a typographic apostrophe", 9, "What's your plan for tomorrow\xE2\x80\x99s evening?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.step == 1) {
            bootChitchat();
            openChat();
        }
        playTo(c.step - 1);
        std::size_t from = timeline().size();
        ASSERT_GE(takeNext(), 0);
        ++steps_;
        // Frame by frame, what the label shows, each text once, until the whole line stands.
        std::vector<std::string> shown;
        ASSERT_GT(waitFor(
                      [&] {
                          if (shown.empty() || shown.back() != typed()) shown.push_back(typed());
                          return typed() == c.line;
                      },
                      12.0f),
                  -1.0f);
        std::vector<std::string> expected = prefixesOf(c.line);
        // A line typed after another starts from the empty text; the reply's bubble stood before it.
        EXPECT_EQ(std::vector<std::string>(std::find(shown.begin(), shown.end(), ""), shown.end()), expected);

        // The whole line stands: Next still waits one cycle, silently.
        int lineDone = now();
        EXPECT_EQ(tapNext(), -1);
        int taken = takeNext(1.0f);
        ASSERT_GE(taken, 0);
        ++steps_;
        EXPECT_LE(taken - lineDone, framesIn(0.1f));
        EXPECT_EQ(plays(kTap, from).size(), 2u);
    }
}

// Which chat faces and which thought bubbles stand: "G" the girl's, "B" the boy's.
struct ChatView {
    const char* faces = "";
    const char* bubbles = "";
};

struct StepCase {
    int step;
    ChatView atTap;
    ChatView settled;  // once the reply has come, or the bubbles have gone
};

constexpr StepCase kStepCases[] = {
    {1, {"B", ""}, {"B", ""}},     {2, {"G", ""}, {"G", ""}},     {3, {"B", ""}, {"B", ""}},
    {4, {"G", ""}, {"G", ""}},     {5, {"B", ""}, {"B", ""}},     {6, {"G", ""}, {"G", ""}},
    {7, {"B", ""}, {"B", ""}},     {8, {"G", ""}, {"G", ""}},
    // His face joins hers until his reply.
    {9, {"GB", "B"}, {"B", ""}},   {10, {"B", "G"}, {"G", ""}},   {11, {"B", ""}, {"B", ""}},
    {12, {"B", "G"}, {"G", ""}},   {13, {"B", ""}, {"B", ""}},    {14, {"G", ""}, {"G", ""}},
    {15, {"G", ""}, {"G", ""}},    {16, {"G", "B"}, {"B", ""}},   {17, {"B", ""}, {"B", ""}},
    {18, {"B", "GB"}, {"B", ""}},  {19, {"G", ""}, {"G", ""}},
};

TEST_F(ChitchatFixture, EveryStepShowsItsSpeakerTypesItsLineAndPlaysItsAnimations) {
    bootChitchat();
    openChat();
    auto view = [&] {
        auto shown = [](const stage::Node* girls, const stage::Node* boys) {
            return std::string(girls->isVisible() ? "G" : "") + (boys->isVisible() ? "B" : "");
        };
        return std::pair(shown(face(Girl), face(Boy)), shown(bubble(Girl), bubble(Boy)));
    };
    auto expected = [](const ChatView& v) { return std::pair<std::string, std::string>(v.faces, v.bubbles); };
    std::string lastLine;
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        const ChatStep& row = chatStep(c.step);
        std::size_t from = timeline().size();
        int tapped = takeNext();
        ASSERT_GE(tapped, 0);
        EXPECT_EQ(view(), expected(c.atTap));

        // What plays at the tap: the line's voice and the speaker's phone run, or the thoughts'.
        std::vector<std::string> voices;
        if (row.line.speaker != kNobody) {
            voices.push_back(row.line.voice);
            const AnimationRun& run = row.line.phone;
            EXPECT_EQ(trackOf(character(row.line.speaker)),
                      std::vector<std::string>(run.begin(), std::find(run.begin(), run.end(), nullptr)));
            EXPECT_EQ(playing(face(row.line.speaker)), "Lipsing");
            lastLine = row.line.text;
        }
        for (const ChatThought& thought : row.thoughts) {
            if (thought.thinker == kNobody) continue;
            if (thought.voice) voices.push_back(thought.voice);
            const AnimationRun& run = thought.animations;
            EXPECT_EQ(trackOf(character(thought.thinker)),
                      std::vector<std::string>(run.begin(), std::find(run.begin(), run.end(), nullptr)));
            EXPECT_EQ(bubbleText(thought.thinker)->getString(), thought.text);
        }
        for (const std::string& voice : voices) {
            ASSERT_NE(lastPlay(voice, from), nullptr) << voice;
            EXPECT_EQ(lastPlay(voice, from)->frame, tapped + 1) << voice;
        }

        // The reply comes when the first bubble has stood its time.
        if (row.reply.speaker != kNobody) {
            ASSERT_TRUE(runUntilPlayed(row.reply.voice, row.touchLock + 0.5f));
            EXPECT_NEAR(lastPlay(row.reply.voice)->frame - tapped, framesIn(row.thoughts[0].bubbleSeconds),
                        kSlackFrames);
            EXPECT_EQ(playing(face(row.reply.speaker)), "Lipsing");
            lastLine = row.reply.text;
        } else if (row.thoughts[0].thinker != kNobody) {
            runTo(tapped, row.thoughts[0].bubbleSeconds + 0.1f);
        }
        EXPECT_EQ(view(), expected(c.settled));
        ASSERT_GT(waitFor([&] { return typed() == lastLine; }, 5.0f), -1.0f);
    }
    EXPECT_EQ(nextButton()->getScaleX(), 0.0f);
}

TEST_F(ChitchatFixture, AThoughtLocksTouchesForItsSecondsAndTheNextTapAfterIsTaken) {
    bootChitchat();
    openChat();
    // After a thought, the frame by which Next must have answered again.
    int answerBy = -1;
    for (int step = 1; step <= kChatStepCount; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        int tapped = takeNext();
        ASSERT_GE(tapped, 0);
        if (answerBy >= 0) {
            EXPECT_LE(tapped, answerBy);
        }
        answerBy = -1;
        const ChatStep& row = chatStep(step);
        if (row.touchLock == 0.0f) continue;
        runTo(tapped, row.touchLock - 0.2f);
        EXPECT_EQ(tapNext(), -1);
        // The lock ends with the bubble's time; a reply still has to be typed before Next answers,
        // one byte each 0.05 s and a frame for the next.
        runTo(tapped, row.touchLock - 0.05f);
        float typing = row.reply.speaker == kNobody
                           ? 0.0f
                           : (0.05f + kFrame) * static_cast<float>(std::string(row.reply.text).size() + 1);
        answerBy = tapped + framesIn(row.touchLock + typing + 0.1f);
    }
}

TEST_F(ChitchatFixture, ThePauseButtonWaitsForTheChatFacesLips) {
    bootChitchat();
    openChat();
    int tapped = takeNext();
    float lips = chatStep(1).line.lipSeconds;
    runTo(tapped, lips - 0.3f);
    tapBox(pauseButton());
    advance(0.6f);
    EXPECT_EQ(findFirst<ExitPopUp1>(), nullptr);
    runTo(tapped, lips + 0.05f);
    tapBox(pauseButton());
    EXPECT_NE(waitForNode<ExitPopUp1>(1.0f), nullptr);
    EXPECT_FALSE(IsWellDonePopup);
}

TEST_F(ChitchatFixture, AChatFaceIsClearedWhenItsLipsStopAndPicksAnIdleTheNextFrame) {
    bootChitchat();
    openChat();
    playTo(2);
    int tapped = takeNext();
    const ChatLine& line = chatStep(3).line;
    EXPECT_EQ(trackOf(face(line.speaker)), std::vector<std::string>(11, "Lipsing"));
    runTo(tapped, line.lipSeconds - 2.0f * kFrame);
    EXPECT_EQ(playing(face(line.speaker)), "Lipsing");
    float cleared = waitFor([&] { return playing(face(line.speaker)) != "Lipsing"; }, 0.2f);
    EXPECT_NEAR(static_cast<float>(now() - tapped) / kFramesPerSecond, line.lipSeconds, 3.0f * kFrame);
    EXPECT_GE(cleared, 0.0f);
    step();
    EXPECT_TRUE(playing(face(line.speaker)) == "Idle" || playing(face(line.speaker)) == "Idle_EB")
        << playing(face(line.speaker));
}

TEST_F(ChitchatFixture, RemindersComeEveryTwentySecondsUntilTheFirstTouchAndNeverAfter) {
    const std::vector<std::string> lines(kReminders.begin(), kReminders.end());
    auto reminders = [&](std::size_t from) {
        std::vector<Played> found;
        for (std::size_t i = from; i < timeline().size(); ++i) {
            const Played& played = timeline()[i];
            if (std::find(lines.begin(), lines.end(), played.file) != lines.end()) found.push_back(played);
        }
        return found;
    };
    int booted = now();
    bootChitchat();
    advance(61.0f);
    std::vector<Played> heard = reminders(0);
    ASSERT_EQ(heard.size(), 3u);
    // 31 frames of counting, then one every 20 s.
    for (std::size_t i = 0; i < heard.size(); ++i)
        EXPECT_NEAR(heard[i].frame - booted, 31 + framesIn(20.0f * static_cast<float>(i + 1)), kSlackFrames);
    // Each stops the one before, and the first the hint's voice.
    EXPECT_TRUE(stopped(lastPlay(StartHint::kVoice)->id));
    EXPECT_TRUE(stopped(heard[0].id));

    std::size_t from = timeline().size();
    tapAnywhere();
    EXPECT_TRUE(stopped(heard.back().id));
    advance(61.0f);
    EXPECT_TRUE(reminders(from).empty());
}

TEST_F(ChitchatFixture, TheLastStepBurstsTheParticlesAndEndsInThePopupAtItsOwnZ) {
    bootChitchat();
    openChat();
    playTo(kChatStepCount - 1);
    std::size_t from = timeline().size();
    int tapped = takeNext();
    ASSERT_GE(tapped, 0);
    EXPECT_EQ(nextButton()->getScaleX(), 0.0f);
    auto* popup = waitForNode<ExitPopup>(3.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_NEAR(now() - tapped, framesIn(kLevelEndDelay), kSlackFrames);
    EXPECT_EQ(popup->getLocalZOrder(), 10000);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);
    ASSERT_NE(lastPlay("particle.mp3", from), nullptr);
    EXPECT_NEAR(lastPlay("particle.mp3", from)->frame - tapped, framesIn(kBurstDelay), kSlackFrames);
    // The popup stops every effect as it comes, the burst's sound with them.
    EXPECT_EQ(withoutSighs(filesPlayed(from)),
              (std::vector<std::string>{kTap, "See you soon.mp3", "particle.mp3", kStopAll, "welldone.mp3"}));
}

TEST_F(ChitchatFixture, TheGirlAtHerPhoneSighsWhileSheRaisesHerEyebrows) {
    // Her prefix "boy_" is taken as written: the file, kGirlsSigh, has two underscores in a row.
    bootChitchat();
    std::vector<int> sighing;  // frames in which she plays "Idle_EB"
    for (int frame = 0; frame < framesIn(60.0f); ++frame) {
        step();
        if (playing(character(GirlAtPhone)) == "Idle_EB") sighing.push_back(now());
    }
    std::vector<Played> sighs = plays(kGirlsSigh);
    ASSERT_FALSE(sighs.empty());
    for (const Played& sigh : sighs)
        EXPECT_TRUE(std::find(sighing.begin(), sighing.end(), sigh.frame) != sighing.end()) << sigh.frame;
    // Once she has gone back to another animation, her sigh is stopped.
    EXPECT_TRUE(stopped(sighs.front().id));
    for (const Played& played : timeline())
        EXPECT_TRUE(played.file.find("_Idle") == std::string::npos || played.file == kGirlsSigh) << played.file;
}

}  // namespace
}  // namespace game::test
