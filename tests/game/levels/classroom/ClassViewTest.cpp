// The classroom on its own: its story without touches, the paper's tap, the tracing of the letters,
// the ink and the pencil sound, the paper's end and the Next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ClassroomFixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "game/kit/HintAnimation.h"
#include "game/levels/classroom/Class_Outside.h"
#include "harness/RecordingRenderer.h"

namespace game::test {
namespace {

using namespace classroom;

// The tests play the classroom story by the clock, open the paper when the story asks for it, and
// trace letters through checkpoints laid over the message. Progress is read from the scene's step
// and stroke numbers, the opacity of the checkpoints, the guides shown and the recorded sounds.
// Ink is measured by swapping in a renderer that counts draws into render targets. The paper
// helpers look inside paper(), so they need an open paper. Messages and letters count from 1,
// while the tables behind them are indexed from 0.
constexpr const char* kPencil = "brush_pencile.png";
constexpr const char* kPencilSound = "draw.mp3";

// Counts the draws into render targets and remembers what they were cleared to.
class CanvasRecorder : public stage::test::RecordingRenderer {
public:
    // A depth is kept instead of a flag, so that after a nested target is popped the draws still
    // count for the outer one.
    void pushRenderTarget(stage::Texture2D*) override { ++depth_; }
    void popRenderTarget() override { --depth_; }
    void submit(const stage::DrawCommand& command) override {
        // Draws at depth 0 go to the screen and are not ink. They are still passed on, so the base
        // class records both kinds.
        if (depth_ > 0) ++stamps;
        RecordingRenderer::submit(command);
    }
    void clearTarget(const stage::Color4F& colour) override {
        // Clears outside a render target are left out, so the last entry is the latest colour
        // given to a canvas.
        if (depth_ > 0) clears.push_back(colour);
    }

    int stamps = 0;
    std::vector<stage::Color4F> clears;

private:
    int depth_ = 0;
};

class ClassViewTest : public ClassroomFixture {
protected:
    // The paper's checkpoints in creation order (the probe, which draws first, left out).
    std::vector<stage::Node*> checkpoints() const {
        std::vector<stage::Node*> found;
        for (stage::Node* node : findAllByFile(kPencil, paper()))
            if (node->getLocalZOrder() > 0) found.push_back(node);
        return found;
    }
    // The letter's checkpoints among them.
    std::vector<stage::Node*> letterCheckpoints(int message, int letter) const {
        const MessageLetters& letters = messageLetters(message);
        const TracedLetter& traced = letters.letters[static_cast<std::size_t>(letter - 1)];
        // The checkpoints stand in one list in the order first letter, word, You, and each
        // letter's first counts from the start of its own run. With runs of 11, 60 and 48, a
        // letter of You with first 0 begins at 11 + 60 = 71.
        std::size_t offset = 0;
        if (traced.run != CheckpointRun::FirstLetter) offset += kFirstLetterCheckpoints.size();
        if (traced.run == CheckpointRun::You) offset += letters.word.size();
        std::vector<stage::Node*> all = checkpoints();
        // The range is taken without a bounds check, so the paper on show must be the one for this
        // message; a shorter list would be read past its end.
        auto first = all.begin() + static_cast<std::ptrdiff_t>(offset + static_cast<std::size_t>(traced.first));
        return {first, first + traced.count};
    }
    // A ticked checkpoint has an opacity of exactly 254. The value is compared for equality, so a
    // change of the mark in the scene has to be made here too.
    int touched(int message, int letter) const {
        std::vector<stage::Node*> points = letterCheckpoints(message, letter);
        return static_cast<int>(std::count_if(points.begin(), points.end(), [](stage::Node* point) {
            return point->getOpacity() == 254;
        }));
    }
    std::vector<stage::Sprite*> guides() const {
        std::vector<stage::Sprite*> found;
        // Only direct children of the clip that are sprites count, in child order, which makes
        // guides()[0] the first letter's guide.
        for (stage::Node* node : findFirst<stage::ClippingNode>(paper())->getChildren())
            if (auto* guide = dynamic_cast<stage::Sprite*>(node)) found.push_back(guide);
        return found;
    }
    int guidesShown() const {
        std::vector<stage::Sprite*> all = guides();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [](stage::Sprite* g) { return g->isVisible(); }));
    }

    // The frame of the first story reminder, or -1.
    int firstReminder() const {
        // The timeline is walked from its start, so the first match is the earliest reminder of
        // the story.
        for (const Played& played : timeline())
            if (std::find(kStoryReminders.begin(), kStoryReminders.end(), played.file) != kStoryReminders.end())
                return played.frame;
        return -1;
    }

    CanvasRecorder* recordCanvas() {
        auto recorder = std::make_unique<CanvasRecorder>();
        CanvasRecorder* kept = recorder.get();
        // The director takes over the recorder, so the raw pointer is good only as long as no
        // other renderer is set. The tests call this after the paper has opened, which keeps the
        // opening's own draws out of the counts.
        director().setRenderer(std::move(recorder));
        return kept;
    }
};

TEST_F(ClassViewTest, WithoutTouchesTheStoryRunsToTheFirstPaperAndThenReminds) {
    ClassView* scene = bootClass();
    ASSERT_TRUE(runUntilPlayed(kOpeningVoice, 2.0f));
    EXPECT_NEAR(frameOf(kOpeningVoice) / kFramesPerSecond, 1.0f, 0.05f);

    ASSERT_GT(waitFor([&] { return scene->getStepNumber() == kFirstCall; }, 7.0f), -1.0f);
    // The time is counted from the start of the test, not from the opening voice.
    EXPECT_NEAR(now() / kFramesPerSecond, 7.0f, 0.05f);
    EXPECT_EQ(student(Boy1)->getCurrent(0)->getAnimationName(), "Idle_To_Writting");

    ASSERT_TRUE(runUntilPlayed(kTapPaperVoice, 12.0f));
    EXPECT_NEAR(frameOf(kTapPaperVoice) / kFramesPerSecond, kFirstPaperAt, 0.05f);
    EXPECT_EQ(scene->getStepNumber(), kFirstPaper);
    // The hand shows half a second later, pointing at the paper's corner.
    stage::Sprite* hand = findFirst<HintAnimation>()->getTapHand();
    EXPECT_FALSE(hand->isVisible());
    // 0.55 s is the half second plus a margin of three frames at 60 frames a second.
    advance(0.55f);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), (stage::Vec2{kPaperCorner.x, kPaperCorner.y}));

    // 31 one-second ticks without a touch, then a reminder every 20 s; none speaks of writing yet.
    ASSERT_GT(waitFor([&] { return firstReminder() >= 0; }, 40.0f), -1.0f);
    EXPECT_NEAR(firstReminder() / kFramesPerSecond, 51.0f, 0.1f);
}

TEST_F(ClassViewTest, ThePaperOpensOnceOnlyWhenItIsReadyAndShowsTheMessageWithItsFirstGuide) {
    bootClass();
    advance(10.0f);
    tap(paperOnTable());
    EXPECT_EQ(paper(), nullptr) << "the paper opened before it was asked for";

    openPaper(kFirstPaperAt);
    std::size_t mark = timeline().size();
    // This is a second tap on the same spot. It must not stack another paper, and the mark before
    // it proves that it makes no sound of its own.
    tap(paperOnTable());
    EXPECT_EQ(findAllByFile("Paper_paper.png").size(), 1u);
    EXPECT_EQ(paper()->getLocalZOrder(), ClassView::kPaperZ);
    EXPECT_TRUE(classView()->isPaperOpen());
    EXPECT_TRUE(plays("common pick.mp3", mark).empty());
    EXPECT_EQ(timesPlayed("Write the messages for her.mp3"), 1);

    auto* clip = findFirst<stage::ClippingNode>(paper());
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.95f);
    // The stencil is the message picture itself, so what is drawn on the canvas below the clip is
    // confined to the shape of that picture.
    EXPECT_EQ(clip->getStencil(), findByFile(kMessages[0].picture, paper()));
    EXPECT_TRUE(clip->getStencil()->isVisible());
    auto* canvas = findFirst<stage::RenderTexture>(clip);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), (stage::Size{768.0f, 1024.0f}));
    // The first letter has 11 checkpoints, the word 60 and You 48, 119 in all.
    EXPECT_EQ(checkpoints().size(), 11u + 60u + 48u);
    ASSERT_EQ(guides().size(), 8u);
    EXPECT_EQ(guides()[0]->getSourceFileName(), "class_text_1_1.png");
    EXPECT_EQ(guides()[1]->getPosition(), (stage::Vec2{235.0f, 513.0f}));
    EXPECT_EQ(guidesShown(), 1);
}

TEST_F(ClassViewTest, OnlyTheCurrentLetterCountsWhateverIsTracedFirst) {
    ClassView* scene = bootClass();
    openPaper(kFirstPaperAt);

    // The i before the I and the m: nothing of it counts.
    traceLetter(1, 3);
    EXPECT_EQ(touched(1, 3), 0);
    EXPECT_EQ(scene->getStrokeNumber(), 1);
    // A tap without a move ticks nothing.
    tap(onScreen(letterPoints(1, 1)[0]));
    EXPECT_EQ(touched(1, 1), 0);

    // Half the I over one touch, the rest over another, backwards.
    std::span<const stage::Vec2> first = letterPoints(1, 1);
    // Five points tick but do not complete the letter, so the stroke and the guide stay. The ticks
    // are kept when the finger lifts.
    stroke(first.first(5));
    EXPECT_EQ(touched(1, 1), 5);
    EXPECT_EQ(guidesShown(), 1);
    // Stopping 5 short of rend() leaves out the five points already touched. With 11 points this
    // runs from index 10 down to index 5.
    std::vector<stage::Vec2> rest(first.rbegin(), first.rend() - 5);
    stroke(rest);
    EXPECT_EQ(scene->getStrokeNumber(), 2);
    EXPECT_EQ(guidesShown(), 2);

    traceLetter(1, 3);
    EXPECT_EQ(scene->getStrokeNumber(), 2);
    for (int letter = 2; letter <= kLettersPerMessage; ++letter) {
        traceLetter(1, letter);
        EXPECT_EQ(scene->getStrokeNumber(), letter + 1) << "letter " << letter;
        // After the last letter the stroke number goes one past the count, 9 with eight letters,
        // but there is no ninth guide, hence the minimum.
        EXPECT_EQ(guidesShown(), std::min(letter + 1, kLettersPerMessage));
    }
}

TEST_F(ClassViewTest, InkZonesAreStrictAndTestWhereTheMoveBeganOnlyInTheFirstMessage) {
    struct Case {
        int message;
        int letter;
        // The second and third messages ignore this point, so their rows for other letters put it
        // at the origin, outside the zone. The first message tests only this point and ignores the
        // current one.
        stage::Vec2 previous;
        stage::Vec2 current;
        bool ink;
    };
    // Bounds are probed on the line and half a unit inside it: for the I, heights 700 and 952 give
    // no ink while 700.5 and 951.5 do. A comparison that let the bound itself through would fail
    // here.
    const Case cases[] = {
        // The I bounds only y, whatever x.
        {2, 1, {0, 800}, {2000, 800}, true},
        {2, 1, {378, 800}, {378, 700}, false},
        {2, 1, {378, 800}, {378, 700.5f}, true},
        {2, 1, {378, 800}, {378, 952}, false},
        {2, 1, {378, 800}, {378, 951.5f}, true},
        // A letter of the word bounds both ways, each bound outside.
        {2, 2, {0, 0}, {160, 500}, false},
        {2, 2, {0, 0}, {160.5f, 500}, true},
        {2, 2, {0, 0}, {302, 500}, false},
        {2, 2, {0, 0}, {230, 360}, false},
        {2, 2, {0, 0}, {230, 656.5f}, true},
        {3, 8, {0, 0}, {611, 200}, false},
        {3, 8, {0, 0}, {610.5f, 337.5f}, true},
        // The first message looks where the move began.
        {1, 2, {200, 500}, {0, 0}, true},
        {1, 2, {0, 0}, {200, 500}, false},
        {1, 6, {323, 300}, {200, 200}, false},
        {1, 6, {322.5f, 300}, {1000, 1000}, true},
    };
    for (const Case& c : cases) {
        const MessageLetters& message = messageLetters(c.message);
        const TracedLetter& letter = message.letters[static_cast<std::size_t>(c.letter - 1)];
        // The verdict depends on the arguments alone, so no scene is booted.
        EXPECT_EQ(drawsInk(message, letter, c.previous, c.current), c.ink)
            << "message " << c.message << ", letter " << c.letter << ", from (" << c.previous.x << ", "
            << c.previous.y << ") to (" << c.current.x << ", " << c.current.y << ")";
    }
}

TEST_F(ClassViewTest, EveryCheckpointLiesInsideItsLettersInkZone) {
    for (int message = 1; message <= kMessageCount; ++message)
        for (int letter = 1; letter <= kLettersPerMessage; ++letter)
            for (const stage::Vec2& point : letterPoints(message, letter))
                EXPECT_TRUE(messageLetters(message).letters[static_cast<std::size_t>(letter - 1)].zone.contains(point))
                    << "message " << message << ", letter " << letter << " at (" << point.x << ", " << point.y << ")";
}

TEST_F(ClassViewTest, AMoveStampsOnceForEveryWholeUnitOfItsLength) {
    bootClass();
    openPaper(kFirstPaperAt);
    CanvasRecorder* canvas = recordCanvas();
    struct Case {
        stage::Vec2 from;
        stage::Vec2 to;
        int stamps;
    };
    // Inside the I's zone; the layer's squash turns window lengths into layer lengths, so the
    // moves are given in the layer.
    const Case cases[] = {
        {{500, 800}, {500, 800.8f}, 0},
        {{500, 800}, {500, 801.5f}, 1},
        {{500, 800}, {500, 803.5f}, 3},
        {{500, 800}, {530, 840}, 50},
        {{520, 760}, {500, 760}, 20},
    };
    for (const Case& c : cases) {
        // The recorder adds up over all moves, so each case starts from zero.
        canvas->stamps = 0;
        moveOnce(c.from, c.to);
        EXPECT_EQ(canvas->stamps, c.stamps) << "from (" << c.from.x << ", " << c.from.y << ")";
    }
    // Outside every zone of the I nothing is stamped however long the move.
    canvas->stamps = 0;
    // The move is 90 units long and would stamp 90 times inside the zone.
    moveOnce({500, 600}, {500, 690});
    EXPECT_EQ(canvas->stamps, 0);
}

TEST_F(ClassViewTest, ThePencilSoundRestartsAtMostEverySevenSecondsAndStopsWithTheFinger) {
    bootClass();
    openPaper(kFirstPaperAt);
    // Each call makes one move and one frame, so 450 calls last 7.5 s.
    auto inkAt = [&](float y) {
        stage::Vec2 at = onScreen({500, y});
        move(at.x, at.y);
        step();
    };
    std::size_t mark = timeline().size();
    stage::Vec2 start = onScreen({500, 720});
    down(start.x, start.y);
    step();
    EXPECT_TRUE(plays(kPencilSound, mark).empty()) << "a touch without a move draws nothing";
    // Moving to and fro inside the I's zone for 7.5 s, a frame a move.
    for (int frame = 0; frame < 450; ++frame) inkAt(frame % 2 ? 720.0f : 740.0f);
    std::vector<Played> sounds = plays(kPencilSound, mark);
    // One sound starts with the first ink and one 7 s later; a third would need 14 s of drawing.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_NEAR((sounds[1].frame - sounds[0].frame) / kFramesPerSecond, 7.0f, 0.05f);
    // The restart ends the earlier play by its id, so two pencil sounds do not overlap.
    EXPECT_TRUE(stopped(sounds[0].id));

    stage::Vec2 end = onScreen({500, 740});
    up(end.x, end.y);
    step();
    EXPECT_TRUE(stopped(sounds[1].id));
    // The next ink starts it again at once.
    mark = timeline().size();
    // The last start was only about half a second before the lift. A sound here shows that lifting
    // the finger also ends the seven-second wait.
    moveOnce({500, 720}, {500, 760});
    EXPECT_EQ(plays(kPencilSound, mark).size(), 1u);
}

TEST_F(ClassViewTest, TheWrittenMessageTurnsRedClosesTheNextSecondAndTheStoryGoesOn) {
    ClassView* scene = bootClass();
    openPaper(kFirstPaperAt);
    CanvasRecorder* canvas = recordCanvas();
    traceMessage(1);
    // One past the last letter marks the message as written.
    EXPECT_EQ(scene->getStrokeNumber(), kLettersPerMessage + 1);
    ASSERT_FALSE(canvas->clears.empty());
    EXPECT_EQ(canvas->clears.back(), (stage::Color4F{1.0f, 0.0f, 0.0f, 1.0f}));
    int written = now();

    // Further moves draw nothing.
    canvas->stamps = 0;
    // The move is 140 units long, so a letter still taking ink there would leave many stamps.
    moveOnce({378, 900}, {378, 760});
    EXPECT_EQ(canvas->stamps, 0);

    ASSERT_GT(waitFor([&] { return paper() == nullptr; }, 2.0f), -1.0f);
    EXPECT_NEAR((now() - written) / kFramesPerSecond, 1.0f, 0.05f);
    EXPECT_FALSE(scene->isPaperOpen());
    // A second close finds no paper and schedules nothing.
    scene->CompletePaperWork();
    ASSERT_GT(waitFor([&] { return scene->getStepNumber() == kFirstNote; }, 2.0f), -1.0f);
    // The paper closes one second after the writing and the story steps on one second after that.
    EXPECT_NEAR((now() - written) / kFramesPerSecond, 2.0f, 0.05f);
    EXPECT_EQ(student(Boy1)->getCurrent(0)->getAnimationName(), "Writting_To_Speak");
    std::size_t mark = timeline().size();
    advance(14.0f);
    EXPECT_EQ(plays("I miss you.mp3", mark).size(), 1u);
    EXPECT_EQ(scene->getStepNumber(), kSecondCall);
}

TEST_F(ClassViewTest, WhileThePaperIsOpenRemindersAskForTheMessageAndOnlyThePauseButtonAnswers) {
    ClassView* scene = bootClass();
    openPaper(kFirstPaperAt);
    std::size_t mark = timeline().size();
    // The tap on the paper came with a count of 18, so the count starts again: 31 ticks, then a
    // reminder 20 s on.
    advance(52.0f);
    std::vector<std::string> reminders;
    // The pencil sound is dropped; any other file is kept, so a stray voice would break the count
    // of one.
    for (const std::string& file : filesPlayed(mark))
        if (file != kPencilSound) reminders.push_back(file);
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_NE(std::find(kWritingReminders.begin(), kWritingReminders.end(), reminders[0]), kWritingReminders.end());

    tap(screenCentre(scene->getPauseButton()));
    advance(0.5f);
    EXPECT_NE(findByTag(kModalTag), nullptr);
}

TEST_F(ClassViewTest, NextAnswersOnlyAtItsStepAndLeadsOutsideThroughTheRoundFade) {
    ClassView* scene = bootClass();
    for (int message = 1; message <= kMessageCount; ++message) {
        // The first paper is timed from the start of the story, the later ones from the message
        // just written, with a second to spare.
        openPaper(message == 1 ? kFirstPaperAt : kWrittenToNextPaper + 1.0f);
        traceMessage(message);
    }
    ASSERT_TRUE(runUntilPlayed("I love you.mp3", 9.0f));
    EXPECT_EQ(scene->getStepNumber(), kNextButtonStep);
    // The button is still parked, so its later place is worked out from the layout and turned into
    // window coordinates through the layer.
    stage::Vec2 nextPlace = runningLayer()->convertToWorldSpace(fitted(kNextPlace));
    tap(nextPlace);
    advance(0.5f);
    // The layer is compared with the booted scene half a second after the tap, when a change of
    // scene would have begun.
    EXPECT_EQ(runningLayer(), scene) << "Next answered while it was parked";

    ASSERT_TRUE(runUntilPlayed(kMoveAheadVoice, 3.0f));
    advance(1.5f);
    EXPECT_EQ(timesPlayed("particle.mp3"), 1);
    // The button has arrived where the early tap fell, so that tap was refused for its time and
    // not for its aim.
    EXPECT_TRUE(screenCentre(nextButton()).fuzzyEquals(nextPlace, 0.01f));
    // She ends the scene sad and stays so.
    EXPECT_EQ(student(Girl1)->getCurrent(0)->getAnimationName(), "Sad");
    tapBox(nextButton());
    // The first tap has already been taken, so this one must add no fifth pick sound.
    tapBox(nextButton());
    EXPECT_EQ(timesPlayed("common pick.mp3"), 3 + 1) << "three paper taps and one Next";
    ASSERT_NE(waitForScene<Class_Outside>(2.0f), nullptr);
}

}  // namespace
}  // namespace game::test
