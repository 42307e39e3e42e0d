// The fight and the scolding, two cutscenes on timers: what is said and played when, how the idle
// loop follows what the timeline sets, the idle voices' names, and the fades on to the next scene.
#include <gtest/gtest.h>

#include "ChainFixture.h"
#include "engine/skeleton/Slot.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/levels/conflict/AmbulanceView1.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/FightScript.h"
#include "game/levels/conflict/Fight_view2.h"
#include "game/levels/conflict/Fight_view3.h"

namespace game::test {
namespace {

class FightCutscenesTest : public ChainFixture {
protected:
    stage::SkeletonNode* fighters() const { return skeleton(fight::kFightJson); }
    stage::SkeletonNode* scoldingFight() const { return skeleton(fight::kScoldingJson); }
    stage::SkeletonNode* girl() const { return skeleton(kStandingGirlJson); }
    bool fading() const { return dynamic_cast<TransitionRoundFade*>(runningScene()) != nullptr; }
};

TEST_F(FightCutscenesTest, TheFightSaysItsLinesAtTheirTimesAndFadesIntoTheScoldingAtTwelveSeconds) {
    bootChainScene<Fight_view2>();
    const struct {
        float at;
        const char* voice;      // nullptr: none
        const char* animation;  // set on the fighters then, nullptr: none
    } beats[] = {
        {1.0f, "Somebody teased Lisa and John is really annoyed.mp3", nullptr},
        {5.0f, "Hey! How dare you teased Lisa.mp3", "Lipsing_Jhon"},
        {8.0f, "Whats your problem dude_.mp3", "Lipsing_Guy"},
        {10.0f, nullptr, "Fight"},
    };
    for (const auto& beat : beats) {
        SCOPED_TRACE(beat.at);
        runToTime(beat.at - 0.05f);
        if (beat.voice) {
            EXPECT_EQ(timesPlayed(beat.voice), 0);
        }
        if (beat.animation) {
            EXPECT_NE(playing(fighters()), beat.animation);
        }
        runToTime(beat.at + 0.05f);
        if (beat.voice) {
            EXPECT_EQ(timesPlayed(beat.voice), 1);
        }
        if (beat.animation) {
            EXPECT_EQ(playing(fighters()), beat.animation);
        }
    }
    EXPECT_TRUE(playing(fighters(), kTrack) == "Fight" && fighters()->getCurrent(kTrack)->getLoop());
    // None of the lines stops another.
    for (const Played& line : timeline()) EXPECT_FALSE(stopped(line.id)) << line.file;

    runToTime(11.95f);
    EXPECT_FALSE(fading());
    runToTime(12.05f);
    EXPECT_TRUE(fading());
    ASSERT_NE(waitForScene<Fight_view3>(0.6f), nullptr);
}

TEST_F(FightCutscenesTest, TheIdleLoopQueuesBehindWhatTheTimelineSetsSoEachPlaysThroughOnce) {
    bootChainScene<Fight_view2>();
    // Behind the opening "Idle" loop an idle waits for the loop's cycle to end (2 s in the pack).
    step();
    std::string first = queued(fighters());
    EXPECT_TRUE(first == "Idle" || first == "Idle_EB") << first;
    runToTime(1.9f);
    EXPECT_EQ(playing(fighters()), "Idle");
    runToTime(2.1f);
    EXPECT_EQ(playing(fighters()), first);

    const struct {
        float at;
        const char* set;
        float lasts;  // in the pack
    } sets[] = {{5.0f, "Lipsing_Jhon", 2.5f}, {8.0f, "Lipsing_Guy", 2.0f}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.set);
        runToTime(set.at + 0.05f);
        EXPECT_EQ(playing(fighters()), set.set);
        std::string next = queued(fighters());
        EXPECT_TRUE(next == "Idle" || next == "Idle_EB") << next;
        runToTime(set.at + set.lasts - 0.05f);
        EXPECT_EQ(playing(fighters()), set.set);
        if (set.at + set.lasts < 10.0f) {
            runToTime(set.at + set.lasts + 0.05f);
            EXPECT_EQ(playing(fighters()), next);
        }
    }
    // The fight loops to the end of the scene, an idle waiting behind it.
    runToTime(10.05f);
    std::string afterFight = queued(fighters());
    EXPECT_TRUE(afterFight == "Idle" || afterFight == "Idle_EB") << afterFight;
    runToTime(11.95f);
    EXPECT_EQ(playing(fighters()), "Fight");
}

TEST_F(FightCutscenesTest, IdleVoicesAreTheFightPrefixAnUnderscoreAndTheAnimation) {
    const struct {
        const char* name;
        stage::Scene* (*create)();
        const char* underscored;
        const char* joined;
    } scenes[] = {
        {"fight", &Fight_view2::createScene, "pose_1__Idle.mp3", "pose_1_Idle.mp3"},
        {"scolding", &Fight_view3::createScene, "Pose_2__Idle.mp3", "Pose_2_Idle.mp3"},
    };
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        TearDown();
        SetUp();
        addSoundFile(scene.underscored);
        addSoundFile(scene.joined);
        boot(scene.create());
        advance(1.0f);
        EXPECT_EQ(timesPlayed(scene.underscored), 1);
        EXPECT_EQ(timesPlayed(scene.joined), 0);
    }
}

TEST_F(FightCutscenesTest, LisaScoldsFiveTimesWhileJohnFightsOnAndTheCallFadesInAt17Point8) {
    bootChainScene<Fight_view3>();
    // She wears her college outfit alone.
    EXPECT_FLOAT_EQ(girl()->findSlot("27")->color.a, 1.0f);
    for (const char* other : {"4", "3_2", "3_1", "1_2", "1_1", "2", "Dress"})
        EXPECT_FLOAT_EQ(girl()->findSlot(other)->color.a, 0.0f) << other;
    EXPECT_EQ(playing(girl()), "Idle");

    const struct {
        float at;
        const char* voice;
        float mouth;
    } lines[] = {
        {1.2f, "Stop fighting with them John.mp3", 2.38f},
        {4.0f, "John, Why did you do that_.mp3", 2.66f},
        {7.0f, "Look at your condition John.mp3", 2.02f},
        {9.5f, "You could have ignored them, fighting is not a solution.mp3", 3.53f},
        {13.3f, "You are badly injured John. Let me call the ambulance.mp3", 3.71f},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.voice);
        runToTime(line.at - 0.05f);
        EXPECT_EQ(timesPlayed(line.voice), 0);
        runToTime(line.at + 0.05f);
        EXPECT_EQ(timesPlayed(line.voice), 1);
        EXPECT_EQ(playing(girl()), "FV_Lipsing_1");
        // John fights on without end: nothing idles behind the fight's loop.
        EXPECT_EQ(playing(scoldingFight()), "Fight");
        runToTime(line.at + line.mouth - 0.05f);
        EXPECT_EQ(playing(girl()), "FV_Lipsing_1");
        // Her tracks are cleared at the line's time; she holds her pose until the next line.
        runToTime(line.at + line.mouth + 0.05f);
        EXPECT_EQ(playing(girl()), "");
        EXPECT_TRUE(playing(scoldingFight()) == "Fight" && scoldingFight()->getCurrent(kTrack)->getLoop());
        EXPECT_EQ(queued(scoldingFight()), "");
    }
    for (const Played& line : timeline()) EXPECT_FALSE(stopped(line.id)) << line.file;

    runToTime(17.75f);
    EXPECT_FALSE(fading());
    runToTime(17.85f);
    EXPECT_TRUE(fading());
    ASSERT_NE(waitForScene<AmbulanceView1>(1.1f), nullptr);
}

}  // namespace
}  // namespace game::test
