// The idle loop on a skeleton of the stand-in pack: when it refills the track, and how it voices what
// the track plays.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TrackEntry.h"
#include "game/kit/IdleLoop.h"
#include "game/kit/SkeletonHelpers.h"

namespace game::test {
namespace {

constexpr const char* kIdles[] = {"Idle", "Idle_EB"};

class IdleLoopTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        girl = createSkeletonAnimation(layer, "welldone.json", "welldone.atlas", 1.0f, {384.0f, 300.0f}, 0);
        ASSERT_NE(girl, nullptr);
    }
    // A picker that counts its calls and always gives the same run.
    IdleLoop::Picker counting(std::vector<const char*> run) {
        return [this, run] {
            ++picks;
            return run;
        };
    }
    // Steps the loop once a frame for that long.
    void stepFor(IdleLoop& loop, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            loop.step();
            step();
        }
    }

    stage::SkeletonNode* girl = nullptr;
    int picks = 0;
};

TEST_F(IdleLoopTest, AnEmptyTrackIsFilledOnceAndAFinishedEntryStaysWithoutARefill) {
    IdleLoop loop(girl, 0, IdleLoop::Refill::WhenEmpty, counting({"Idle_EB", nullptr, "Idle"}));
    loop.step();
    EXPECT_EQ(picks, 1);
    ASSERT_NE(girl->getCurrent(0), nullptr);
    EXPECT_EQ(girl->getCurrent(0)->getAnimationName(), "Idle_EB");
    ASSERT_NE(girl->getCurrent(0)->getNext(), nullptr);
    EXPECT_EQ(girl->getCurrent(0)->getNext()->getAnimationName(), "Idle");
    EXPECT_FALSE(girl->getCurrent(0)->getLoop());
    // Both play out (1.5 s and 2 s); the last one stays the track's entry, so nothing more is queued.
    stepFor(loop, 5.0f);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(girl->getCurrent(0)->getAnimationName(), "Idle");
}

TEST_F(IdleLoopTest, ATrackWithNothingQueuedAlwaysGetsOneMoreBehindWhatPlays) {
    girl->setAnimation(1, "Random", false);
    IdleLoop loop(girl, 1, IdleLoop::Refill::WhenNothingQueued, IdleLoop::oneOf(kIdles));
    loop.step();
    loop.step();
    ASSERT_NE(girl->getCurrent(1)->getNext(), nullptr);
    EXPECT_EQ(girl->getCurrent(1)->getNext()->getNext(), nullptr) << "one waiting, not one a frame";
    // For a minute the track never runs dry and only ever plays the list's names after the first.
    for (int i = 0; i < 60 * 60; ++i) {
        step();
        loop.step();
        stage::TrackEntry* current = girl->getCurrent(1);
        ASSERT_NE(current, nullptr);
        ASSERT_NE(current->getNext(), nullptr);
        const std::string& name = current->getNext()->getAnimationName();
        ASSERT_TRUE(name == "Idle" || name == "Idle_EB") << name;
    }
}

TEST_F(IdleLoopTest, ANewNameIsVoicedOnceWhenItsFileShipsAndNothingIsStopped) {
    stage::Files::instance().addSearchPath(writablePath());
    std::ofstream(writablePath() + "/Girl_Idle_EB.mp3") << "voice";
    stage::Files::instance().purgeCache();

    IdleLoop loop(girl, 0, IdleLoop::Refill::WhenEmpty, counting({}));
    loop.voiced(IdleLoop::Voicing::NewName, "%s_%s.mp3", "Girl");
    girl->setAnimation(0, "Idle_EB", false);
    stepFor(loop, 0.5f);
    girl->setAnimation(0, "Idle", false);
    stepFor(loop, 0.5f);
    girl->setAnimation(0, "Idle_EB", true);
    stepFor(loop, 3.0f);

    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Girl_Idle_EB.mp3", "Girl_Idle_EB.mp3"}));
    for (const auto& call : audio().calls()) EXPECT_NE(call.op, stage::AudioCall::Op::StopEffect);
}

}  // namespace
}  // namespace game::test
