// The level tools on a test level: timelines of beats turned into one sequence, the voice lines with
// what each stops, and the completion burst.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/kit/ParticleSetup.h"
#include "harness/LogCapture.h"

namespace game::test {
namespace {

// Plays timelines, voice lines and the completion burst on a booted test level and checks them
// against the log of audio calls and the state of the nodes. A test notes the length of the log
// before it acts and searches from there, so sounds from the boot don't count. Beats carry times
// from the start of the timeline, and the level turns them into waits and actions that a separate
// carrier node runs. The helpers step the clock themselves while searching, so the checks after a
// search start from the frame where it stopped.
constexpr const char* kLine = "Test opening line.mp3";
constexpr const char* kEffect = "Test reminder one.mp3";
constexpr const char* kOtherLine = "Test reminder two.mp3";

class BeatsTest : public LevelSceneTest {
protected:
    // A node of its own to run a timeline, so that nothing else the scene runs counts as its.
    stage::Node* carrier() {
        stage::Node* node = stage::Node::create();
        level()->addChild(node);
        return node;
    }
    // The frame, counted from `start`, of the first play of the file after call `from`; -1 if none.
    int frameOfPlay(const std::string& file, std::size_t from, int start) {
        // The log is read before the step, so a sound already played counts as frame `start`. On a
        // find the clock stays where it is, and a second search can go on from there if it gets
        // the first one's frame as its start. The search gives up after 600 frames, or 10 s.
        for (int frame = 0; frame < 600; ++frame) {
            const std::vector<stage::AudioCall>& calls = audio().calls();
            for (std::size_t i = from; i < calls.size(); ++i)
                if (calls[i].op == stage::AudioCall::Op::PlayEffect && calls[i].file == file) return frame + start;
            step();
        }
        return -1;
    }
    // The stops between call `from` and the next play, in order.
    std::vector<unsigned> stopsBeforeNextPlay(std::size_t from) const {
        std::vector<unsigned> stops;
        const std::vector<stage::AudioCall>& calls = audio().calls();
        // Ends at the next play or at the end of the log, so stops made after the new sound has
        // started are left out.
        for (std::size_t i = from; i < calls.size() && calls[i].op != stage::AudioCall::Op::PlayEffect; ++i)
            if (calls[i].op == stage::AudioCall::Op::StopEffect) stops.push_back(calls[i].id);
        return stops;
    }
    // Adding 0.5 rounds to the nearest frame, so a product that falls just below a whole number
    // isn't cut down by one: 0.5 s gives 30.
    static int frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
    // A test level that says nothing of its own.
    TestLevel* bootQuiet() {
        LevelVariant row = TestLevel::row();
        // Without an opening line, the voice id and the plays that follow come from the test
        // alone.
        row.startVocalDelay = kNoStartVocal;
        return bootLevel(row);
    }
};

TEST_F(BeatsTest, EachRowHappensOnceAtItsTimeAndTheTimelineLastsToItsLastRow) {
    TestLevel* scene = bootQuiet();
    stage::SkeletonNode* girl = scene->girl;
    stage::Sprite* prop = scene->prop;
    int calls = 0;
    // These are positions in the cast's list of nodes, so their order must match the list given to
    // beatSequence.
    enum : int { kGirl, kProp };
    const Beat beats[] = {
        Beat::say(0.5f, kLine),
        Beat::effect(1.0f, kEffect),
        Beat::setAnimation(1.5f, kGirl, "Idle_EB"),
        Beat::queueAnimation(1.5f, kGirl, "Random"),
        Beat::hide(2.0f, kProp),
        Beat::show(2.5f, kProp),
        Beat::call(3.0f, 0),
        Beat::hold(4.0f),
    };
    stage::Node* runner = carrier();
    std::size_t from = audio().calls().size();
    runner->runAction(scene->beatSequence(beats, {.nodes = {girl, prop}, .calls = {[&] { ++calls; }}}));

    EXPECT_NEAR(frameOfPlay(kLine, from, 0), frames(0.5f), 1);
    EXPECT_EQ(scene->voiceId(), audio().calls().back().id);
    // The first search ended near frame 30, so the count goes on from there and the effect is due
    // near frame 60.
    EXPECT_NEAR(frameOfPlay(kEffect, from, frames(0.5f)), frames(1.0f), 1);
    // The clock stood near 1.0 s, so this leads two frames past 1.5 s. The checks that follow keep
    // this small lead over 2, 2.5 and 3 s.
    advance(0.5f + 2.0f * kFrame);
    ASSERT_NE(girl->getCurrent(0), nullptr);
    EXPECT_EQ(girl->getCurrent(0)->getAnimationName(), "Idle_EB");
    // Both rows are due at 1.5 s and take effect in the order of the table: the set animation is
    // current and the queued one waits behind it.
    ASSERT_NE(girl->getCurrent(0)->getNext(), nullptr);
    EXPECT_EQ(girl->getCurrent(0)->getNext()->getAnimationName(), "Random");
    advance(0.5f);
    EXPECT_FALSE(prop->isVisible());
    advance(0.5f);
    EXPECT_TRUE(prop->isVisible());
    EXPECT_EQ(calls, 0);
    advance(0.5f);
    EXPECT_EQ(calls, 1);
    // Held, not ended, until 4 s.
    advance(0.9f);
    EXPECT_GT(runner->getNumberOfRunningActions(), 0u);
    // From about 3.93 s to 4.13 s, across the end of the hold. A hold does nothing but keep the
    // sequence alive until its time.
    advance(0.2f);
    EXPECT_EQ(runner->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(effectCount(kLine), 1);
    EXPECT_EQ(effectCount(kEffect), 1);
}

TEST_F(BeatsTest, TheEndRowOpensTheLevelCompletePopupAtItsTime) {
    TestLevel* scene = bootLevel();
    const Beat beats[] = {Beat::endLevel(1.0f)};
    carrier()->runAction(scene->beatSequence(beats, {}));
    // Two frames before the due time there must be no popup, and two frames after it exactly one.
    advance(1.0f - 2.0f * kFrame);
    EXPECT_TRUE(popups<ExitPopup>().empty());
    advance(4.0f * kFrame);
    ASSERT_EQ(popups<ExitPopup>().size(), 1u);
    EXPECT_EQ(popups<ExitPopup>().front()->getLocalZOrder(), scene->variant().levelEndZ);
    EXPECT_EQ(popups<ExitPopup>().front()->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);
}

TEST_F(BeatsTest, StepsCountedFromALaterStartWaitOnlyTheDifference) {
    TestLevel* scene = bootLevel();
    const Beat beats[] = {Beat::effect(1.0f, kEffect), Beat::effect(1.5f, kOtherLine)};
    std::vector<stage::FiniteTimeAction*> steps = {stage::DelayTime::create(1.0f)};
    // The steps are told that 1 s has already passed, which the leading delay uses up. The first
    // effect then waits 0 s and the second 0.5 s; counted from zero they would come at 2 s and 2.5
    // s.
    for (stage::FiniteTimeAction* step : scene->beatSteps(beats, {}, 1.0f)) steps.push_back(step);
    std::size_t from = audio().calls().size();
    carrier()->runAction(stage::Sequence::create(steps));
    EXPECT_NEAR(frameOfPlay(kEffect, from, 0), frames(1.0f), 1);
    EXPECT_NEAR(frameOfPlay(kOtherLine, from, frames(1.0f)), frames(1.5f), 1);
}

TEST_F(BeatsTest, RowsNamingWhatTheCastLacksAreLeftOutWithALogLine) {
    TestLevel* scene = bootLevel();
    stage::test::LogCapture log("kit");
    // The cast holds a single node and no calls, so node 3 and call 5 don't exist and node 0 is a
    // sprite. The last row is valid and must still play, so a dropped row doesn't end the
    // timeline.
    const Beat beats[] = {
        Beat::show(0.1f, 3),
        Beat::setAnimation(0.1f, 0, "Idle_EB"),  // a node that is no skeleton
        Beat::call(0.2f, 5),
        Beat::effect(0.3f, kEffect),
    };
    carrier()->runAction(scene->beatSequence(beats, {.nodes = {scene->prop}}));
    advance(0.5f);
    EXPECT_EQ(log.count("names"), 2u);
    EXPECT_EQ(effectCount(kEffect), 1);
}

TEST_F(BeatsTest, ALineStopsWhatItsRuleNamesBeforeItStarts) {
    // ownStops says whether the call passes its own rule; if not, `stops` is unused and the
    // level's default applies. The last two fields say which of the two earlier sounds must be
    // stopped.
    struct Case {
        const char* name;
        bool oneVoice;
        bool ownStops;
        LineStops stops;
        bool stopsReminder;
        bool stopsLine;
    };
    const Case cases[] = {
        {"the previous line", false, false, {}, false, true},
        {"the reminder as well, first", false, true, {.reminder = true}, true, true},
        {"nothing", false, true, {.reminder = false, .previous = false}, false, false},
        {"a row whose lines and reminders are one voice", true, false, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelVariant row = TestLevel::row();
        row.startVocalDelay = kNoStartVocal;
        row.oneVoice = c.oneVoice;
        TestLevel* scene = bootLevel(row);
        ASSERT_NE(scene, nullptr);
        scene->Idle_Vocal();
        // The reminder has just been played, so the last call in the log carries its id.
        unsigned reminder = audio().calls().back().id;
        unsigned line = scene->sayLine(kLine);
        // Noted after the first line has begun, so that only the stops made for the second line
        // are compared.
        std::size_t from = audio().calls().size();
        unsigned next = c.ownStops ? scene->sayLine(kOtherLine, c.stops) : scene->sayLine(kOtherLine);
        std::vector<unsigned> expected;
        // The order matters, as the lists are compared item by item: the reminder is stopped
        // before the line.
        if (c.stopsReminder) expected.push_back(reminder);
        if (c.stopsLine) expected.push_back(line);
        EXPECT_EQ(stopsBeforeNextPlay(from), expected);
        EXPECT_NE(next, 0u);
        EXPECT_EQ(scene->voiceId(), next);

        // And a reminder of a one-voice row stops the line first.
        from = audio().calls().size();
        scene->Idle_Vocal();
        // For a reminder the order is reversed: the current line first, then the earlier reminder.
        // Without one voice the line is left to play on.
        expected = c.oneVoice ? std::vector<unsigned>{next, reminder} : std::vector<unsigned>{reminder};
        EXPECT_EQ(stopsBeforeNextPlay(from), expected);
    }
}

TEST_F(BeatsTest, TheCompletionBurstComesThroughTheParticlesOnceTheyAreMade) {
    TestLevel* scene = bootLevel();
    // There are no particles yet, so this burst passes without a sound. The final count of one
    // shows that it isn't made up for later.
    scene->burstCompletion(0.0f);
    advance(0.5f);
    EXPECT_EQ(effectCount("particle.mp3"), 0);
    ParticleSetup* particles = scene->addCompletionParticles(123);
    EXPECT_EQ(particles->getParent(), scene);
    EXPECT_EQ(particles->getLocalZOrder(), 123);
    scene->burstCompletion(1.0f);
    // The sound is looked for two frames on either side of the 1 s delay.
    advance(1.0f - 2.0f * kFrame);
    EXPECT_EQ(effectCount("particle.mp3"), 0);
    advance(4.0f * kFrame);
    EXPECT_EQ(effectCount("particle.mp3"), 1);
    EXPECT_EQ(particles->getChildrenCount(), 1u);
}

}  // namespace
}  // namespace game::test
