// Level 7's five tools on John's wounds: the plucks and their touch locks, the ointment's and the
// cotton's move counts with the slot values as the game writes them, the bandage in either order,
// a tool let go early, the plaster on the leg, and the scale a tool use comes back to.
#include <gtest/gtest.h>

#include "HospitalFixture.h"
#include "engine/particle/ParticleSystem.h"
#include "game/kit/ParticleSetup.h"

namespace game::test {
namespace {

using namespace treatment;

class TreatmentToolsTest : public HospitalFixture {
protected:
    // The last tool burst made, where it shows.
    stage::Vec2 lastBurstAt() const {
        std::vector<stage::ParticleSystem*> bursts = findAll<stage::ParticleSystem>(findFirst<ParticleSetup>());
        return bursts.empty() ? stage::Vec2{-1.0f, -1.0f} : bursts.back()->getPosition();
    }
    // The value the game writes after n steps from `from`: each sum formed in double, kept as a float.
    static float stepped(float from, double step, int n) {
        for (int i = 0; i < n; ++i) from = static_cast<float>(static_cast<double>(from) + step);
        return from;
    }
};

TEST_F(TreatmentToolsTest, EachThornIsPluckedWithItsOwnTimingAndTouchLock) {
    struct Pluck {
        int wound;
        const char* slot;
        float aimAbove;       // wound 1 lies just above wound 2, which the tweezers try first
        float lasts;          // until the tweezers come back
        float touchesOffFor;  // from the pluck's start
        bool thinks;
    };
    const Pluck plucks[] = {{2, kThorn2, 0.0f, 1.5f, 2.5f, false}, {1, kThorn1, 30.0f, 1.3f, 2.3f, true}};
    for (const Pluck& pluck : plucks) {
        SCOPED_TRACE(pluck.slot);
        TearDown();
        SetUp();
        bootTreatmentReady();
        pick(Tweezers);
        EXPECT_TRUE(ring(1)->isVisible() && ring(2)->isVisible());
        holdOver(Tweezers, pluck.wound, 1, {0.0f, pluck.aimAbove});
        int started = now() - 1;
        EXPECT_EQ(alpha(pluck.slot), 0.0f);
        EXPECT_EQ(timesPlayed(kPluckSound), 1);
        EXPECT_EQ(tool(Tweezers)->getFileName(), kPluckPicture);
        EXPECT_FALSE(ring(pluck.wound)->isVisible());
        // The finger goes on moving, but the touch is over for the scene.
        holdOver(Tweezers, 3, 5);
        letGo();
        EXPECT_EQ(marker(1)->getOpacity(), pluck.wound == 1 ? kOintmentFull : kUntreated);

        runTo(started, pluck.lasts - 0.05f);
        EXPECT_EQ(tool(Tweezers)->getAnchorPoint(), (stage::Vec2{kPluckAnchor.x, kPluckAnchor.y}));
        EXPECT_EQ(runningLayer()->getScaleX(), kHeldZoom);
        runTo(started, pluck.lasts + 0.05f);
        EXPECT_EQ(tool(Tweezers)->getAnchorPoint(), (stage::Vec2{0.5f, 0.5f}));
        EXPECT_EQ(tool(Tweezers)->getTag(), kReturnedTag);
        EXPECT_EQ(marker(1)->getOpacity(), kUntreated);
        EXPECT_EQ(runningLayer()->getScaleY(), 0.8f);
        EXPECT_EQ(timesPlayed(kThoughts[1].voice), pluck.thinks ? 1 : 0);
        EXPECT_EQ(tool(Tweezers)->getOpacity(), kOpen) << "one thorn is left";

        runTo(started, pluck.touchesOffFor - 0.1f);
        EXPECT_FALSE(hearsATap());
        runTo(started, pluck.touchesOffFor + 0.1f);
        EXPECT_TRUE(hearsATap());
    }
}

TEST_F(TreatmentToolsTest, BothThornsOutUseTheTweezersUpAndOpenTheOintment) {
    bootTreatmentReady();
    pluckBoth();
    EXPECT_EQ(tool(Tweezers)->getOpacity(), kLocked);
    EXPECT_EQ(tool(Ointment)->getOpacity(), kOpen);
    // A used-up tool is not picked again.
    pick(Tweezers);
    EXPECT_NE(tool(Tweezers)->getTag(), kHeldTag);
    letGo();
}

TEST_F(TreatmentToolsTest, TheOintmentFillsAWoundOnItsFifthActingMoveAndNoMore) {
    bootTreatmentReady();
    pluckBoth();
    pick(Ointment);
    expectRings({1, 3, 4, 5});
    EXPECT_EQ(runningLayer()->getScaleX(), kHeldZoom);

    holdOver(Ointment, 1, 4);
    EXPECT_EQ(alpha("Ointment_3"), stepped(0.0f, kAlphaStep, 4));
    EXPECT_LT(alpha("Ointment_3"), 1.0f);
    EXPECT_EQ(marker(1)->getOpacity(), kUntreated);
    EXPECT_FALSE(ring(1)->isVisible());
    EXPECT_EQ(timesPlayed(kCreamSound), 1) << "one cream sound per 0.31 s";

    std::size_t mark = timeline().size();
    holdOver(Ointment, 1, 1);
    EXPECT_EQ(alpha("Ointment_3"), 1.0f) << "exactly, on the fifth";
    EXPECT_EQ(marker(1)->getOpacity(), kOintmentFull);
    holdOver(Ointment, 1, 1);
    EXPECT_EQ(alpha("Ointment_3"), 1.0f);
    advance(0.45f);
    EXPECT_EQ(plays("particle 1.mp3", mark).size(), 1u);
    EXPECT_EQ(lastBurstAt(), marker(1)->getPosition());

    // Wound 5 brings Lisa's third thought; its burst shows on marker 4, as the burst table has it.
    holdOver(Ointment, 5, 5);
    EXPECT_EQ(timesPlayed(kThoughts[2].voice), 1);
    advance(0.45f);
    EXPECT_EQ(lastBurstAt(), marker(4)->getPosition());

    holdOver(Ointment, 3, 5);
    holdOver(Ointment, 4, 5);
    EXPECT_EQ(tool(Ointment)->getOpacity(), kLocked);
    EXPECT_EQ(tool(Cotton)->getOpacity(), kOpen);
    EXPECT_EQ(runningLayer()->getScaleY(), 0.8f);
    for (int wound : {1, 3, 4, 5}) EXPECT_EQ(marker(wound)->getOpacity(), kOintmentFull) << wound;
    advance(kReturnTime + 0.05f);
    EXPECT_EQ(tool(Ointment)->getFileName(), kTools[Ointment].panelPicture);
}

TEST_F(TreatmentToolsTest, TheCottonWipesAFullWoundOnItsSixthActingMove) {
    bootTreatmentReady();
    treatUpTo(Cotton);
    pick(Cotton);
    expectRings({1, 3, 4, 5, 6});

    holdOver(Cotton, 1, 5);
    // From 1.0 five steps of 0.2 leave a trace above 0, kept as it is.
    EXPECT_EQ(alpha("Ointment_3"), stepped(1.0f, -kAlphaStep, 5));
    EXPECT_GT(alpha("Ointment_3"), 0.0f);
    EXPECT_LT(alpha("Ointment_3"), 1e-7f);
    EXPECT_EQ(alpha("Injury_3"), stepped(1.0f, -kAlphaStep, 5));
    EXPECT_EQ(marker(1)->getOpacity(), kOintmentFull);
    holdOver(Cotton, 1, 1);
    EXPECT_EQ(alpha("Ointment_3"), 0.0f);
    EXPECT_EQ(alpha("Injury_3"), 0.0f);
    EXPECT_EQ(marker(1)->getOpacity(), kWiped);
    EXPECT_EQ(timesPlayed(kRubSound), 6) << "a rub at every acting move";
    holdOver(Cotton, 1, 2);
    EXPECT_EQ(timesPlayed(kRubSound), 6);

    for (int wound : {3, 5, 4, 6}) holdOver(Cotton, wound, 6);
    EXPECT_EQ(alpha(kBlood1), 0.0f);
    EXPECT_EQ(alpha(kBlood2), 0.0f);
    EXPECT_EQ(marker(6)->getOpacity(), kWiped);
    EXPECT_EQ(tool(Cotton)->getOpacity(), kLocked);
    EXPECT_EQ(tool(Bandage)->getOpacity(), kOpen);
}

TEST_F(TreatmentToolsTest, AToolLetGoBeforeItIsUsedUpGoesBackOpenAndTheWoundsKeepTheirProgress) {
    bootTreatmentReady();
    pluckBoth();
    pick(Ointment);
    holdOver(Ointment, 1, 5);
    letGo();
    EXPECT_EQ(runningLayer()->getScaleX(), 1.0f);
    expectRings({});
    advance(kReturnTime + 0.05f);
    stage::Sprite* ointment = tool(Ointment);
    EXPECT_EQ(ointment->getOpacity(), kOpen);
    EXPECT_EQ(ointment->getTag(), kReturnedTag);
    EXPECT_EQ(ointment->getLocalZOrder(), kReturnedZ);
    EXPECT_EQ(ointment->getFileName(), kTools[Ointment].panelPicture);
    EXPECT_EQ(ointment->getPosition(), (stage::Vec2{kFirstPageX[Ointment], kTools[Ointment].panelY - 130.0f + 80.0f}));

    advance(kTouchRest);
    pick(Ointment);
    EXPECT_EQ(ointment->getTag(), kHeldTag);
    expectRings({3, 4, 5});
    EXPECT_EQ(alpha("Ointment_3"), 1.0f);
}

TEST_F(TreatmentToolsTest, TheHintHandComesBackOverTheOpenToolTenSecondsAfterARelease) {
    bootTreatmentReady();
    stage::Node* hand = findByFile(kHintHand);
    pluckBoth();
    EXPECT_FALSE(hand->isVisible());
    advance(kHintAfterRelease);
    EXPECT_TRUE(hand->isVisible());
    stage::Vec2 ointment = tool(Ointment)->getPosition();
    EXPECT_EQ(hand->getPosition(), (stage::Vec2{ointment.x, ointment.y - kHintBelowTool}));
}

class BandageOrderTest : public HospitalFixture, public testing::WithParamInterface<std::pair<int, int>> {};

// The hand first leaves the bandage locked at 150; the head first and the hand last at 100. Either
// way the plaster opens and both wounds are dressed.
TEST_P(BandageOrderTest, BothDressingsOpenThePlasterAndTheOrderSetsWhereTheBandageRests) {
    auto [first, last] = GetParam();
    bootTreatmentReady();
    treatUpTo(Bandage);
    pick(Bandage);
    expectRings({kHandWound, kHeadWound});
    holdOver(Bandage, first, 1);
    if (first == kHeadWound) {
        letGo();
        // The wrap takes the touch; the bandage comes back open and goes over the head again.
        advance(kThoughts[3].hold + 0.2f);
        EXPECT_EQ(tool(Bandage)->getOpacity(), kOpen);
        EXPECT_EQ(tool(Bandage)->getTag(), kReturnedTag);
        pick(Bandage);
        holdOver(Bandage, kHeadWound, 3);
        EXPECT_EQ(timesPlayed(kThoughts[3].voice), 1) << "a wrapped head is not wrapped again";
        EXPECT_EQ(tool(Bandage)->getNumberOfRunningActions(), 0);
    }
    holdOver(Bandage, last, 1);
    advance(kThoughts[3].hold + 0.2f);

    EXPECT_EQ(alpha(kHandDressing), 1.0f);
    for (const char* bandage : kHeadBandages) EXPECT_EQ(alpha(bandage), 1.0f) << bandage;
    EXPECT_EQ(marker(kHandWound)->getOpacity(), kDressed);
    EXPECT_EQ(marker(kHeadWound)->getOpacity(), kDressed);
    EXPECT_EQ(tool(Bandage)->getOpacity(), first == kHandWound ? kLocked : kBandageHandLast);
    EXPECT_EQ(tool(Plaster)->getOpacity(), kOpen);
    EXPECT_EQ(runningLayer()->getScaleY(), 0.8f);
}

INSTANTIATE_TEST_SUITE_P(Orders, BandageOrderTest,
                         testing::Values(std::pair{kHandWound, kHeadWound}, std::pair{kHeadWound, kHandWound}),
                         [](const auto& order) { return order.param.first == kHandWound ? "HandFirst" : "HeadFirst"; });

TEST_F(TreatmentToolsTest, ThePlasterCastsTheLegAndItsRingAndBurstMarkThatWound) {
    bootTreatmentReady();
    treatUpTo(Plaster);
    pick(Plaster);
    expectRings({kCastWound});
    holdOver(Plaster, kCastWound, 1);
    int cast = now() - 1;
    EXPECT_EQ(alpha(kLegCast), 1.0f);
    EXPECT_FALSE(ring(kCastWound)->isVisible());
    EXPECT_EQ(tool(Plaster)->getOpacity(), kLocked);
    advance(0.15f);
    EXPECT_EQ(lastBurstAt(), marker(kCastWound)->getPosition());

    // The closing talk 4 s on, its first line 4 s later; touches stay off from then on.
    runTo(cast, kClosingAfterCast + 4.0f + 0.05f);
    EXPECT_EQ(timesPlayed("Take care of yourself John.mp3"), 1);
    EXPECT_FALSE(hearsATap());
}

TEST_F(TreatmentToolsTest, InAWindowWiderThanTallAToolUseEndsOnTheScaleCreationGave) {
    director().setFrameSize(1024.0f, 768.0f);
    director().setDesignResolutionSize(1024.0f, 768.0f);
    bootTreatmentReady();
    EXPECT_EQ(runningLayer()->getScaleX(), 0.8f);
    EXPECT_EQ(runningLayer()->getScaleY(), 1.0f);
    pick(Tweezers);
    EXPECT_EQ(runningLayer()->getScaleX(), kHeldZoom);
    EXPECT_EQ(runningLayer()->getScaleY(), kHeldZoom);
    letGo();
    EXPECT_EQ(runningLayer()->getScaleX(), 0.8f);
    EXPECT_EQ(runningLayer()->getScaleY(), 1.0f);
}

}  // namespace
}  // namespace game::test
