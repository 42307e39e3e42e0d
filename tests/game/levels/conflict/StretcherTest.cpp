// The stretcher scene: one tap on the stretcher starts the loading story; its steps keep their times
// up to the push of the inside of the ambulance, after which this scene stays covered and still.
#include <gtest/gtest.h>

#include "ChainFixture.h"
#include "engine/scene/Sprite.h"
#include "game/kit/Parking.h"
#include "game/levels/conflict/AmbulanceInnerView.h"
#include "game/levels/conflict/AmbulanceView3.h"
#include "game/levels/conflict/ChainNodes.h"
#include "game/levels/conflict/HospitalView.h"
#include "game/levels/conflict/StretcherScript.h"

namespace game::test {
namespace {

constexpr const char* kRolling = "stretcher in out.mp3";
constexpr const char* kDoor = "door open.mp3";

class StretcherTest : public ChainFixture {
protected:
    AmbulanceView3* stretcherScene() const { return level<AmbulanceView3>(); }
    stage::SkeletonNode* nurse() const { return skeleton(stretcher::kNurseJson); }
    stage::SkeletonNode* standingGirl() const { return skeleton(kStandingGirlJson); }
    stage::SkeletonNode* sideGirl() const { return skeleton(stretcher::kSideGirlJson); }
    stage::Node* hand() const { return findByFile(stretcher::kHandHint); }
    stage::Node* ambulance() const { return findByFile(stretcher::kAmbulanceBody); }
    stage::Node* zoomBack() const { return findByFile(stretcher::kZoomBack); }
    stage::Node* zoomFront() const { return findByFile(stretcher::kZoomFront); }
    // The stretcher shows one of its pictures, whichever it is on.
    stage::Node* theStretcher() const {
        if (stage::Node* found = findByFile(stretcher::kStretcher)) return found;
        for (const char* frame : stretcher::kRollFrames)
            if (stage::Node* found = findByFile(frame)) return found;
        return nullptr;
    }
};

TEST_F(StretcherTest, OnlyTheFirstTapOnTheStretcherStartsTheLoadingStory) {
    bootChainScene<AmbulanceView3>();
    EXPECT_EQ(timesPlayed("Ambulance has arrived.mp3"), 0);
    step();
    EXPECT_EQ(timesPlayed("Ambulance has arrived.mp3"), 1);
    advance(1.0f);
    tap(600.0f, 800.0f);
    tapBox(ambulance());
    advance(0.5f);
    EXPECT_FALSE(stretcherScene()->isLoading());
    EXPECT_GT(hand()->getNumberOfRunningActions(), 0u);

    int tapped = now();
    tapBox(theStretcher());
    EXPECT_TRUE(stretcherScene()->isLoading());
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(hand()->getPosition(), kParkedPlace);
    // Again on the rolling stretcher, then where the hidden one stands.
    runTo(tapped, 1.0f);
    tapBox(theStretcher());
    runTo(tapped, 4.0f);
    EXPECT_FALSE(theStretcher()->isVisible());
    tapBox(theStretcher());
    advance(0.5f);
    EXPECT_EQ(timesPlayed(kRolling), 1);
    EXPECT_EQ(timesPlayed(kDoor), 1);
}

TEST_F(StretcherTest, TheLoadingStoryKeepsItsTimesAndTheInsideCoversTheSceneForGood) {
    bootChainScene<AmbulanceView3>();
    advance(1.0f);
    AmbulanceView3* covered = stretcherScene();
    int tapped = now();
    tapBox(theStretcher());
    EXPECT_NEAR(frameOf(kRolling), tapped, 1);
    EXPECT_FLOAT_EQ(nurse()->getScaleX(), -1.0f);

    // Lisa walks over from 1.5 s and stands from 3.3 s.
    runTo(tapped, 1.45f);
    EXPECT_FALSE(sideGirl()->isVisible());
    EXPECT_TRUE(standingGirl()->isVisible());
    runTo(tapped, 1.55f);
    EXPECT_TRUE(sideGirl()->isVisible());
    EXPECT_FALSE(standingGirl()->isVisible());
    EXPECT_EQ(playing(sideGirl()), "Walk");
    runTo(tapped, 3.35f);
    EXPECT_EQ(playing(sideGirl()), "Idle");

    // The door, 3.5 s in: the stretcher, the door's leaves and Lisa go, the nurse walks in.
    runTo(tapped, 3.45f);
    EXPECT_EQ(timesPlayed(kDoor), 0);
    EXPECT_TRUE(zoomBack()->isVisible());
    runTo(tapped, 3.55f);
    EXPECT_EQ(timesPlayed(kDoor), 1);
    for (stage::Node* gone : {zoomBack(), zoomFront(), theStretcher(), static_cast<stage::Node*>(sideGirl())})
        EXPECT_FALSE(gone->isVisible());
    EXPECT_EQ(playing(nurse()), "Walk_EB");
    EXPECT_EQ(queued(nurse()), "Walk_EB");
    runTo(tapped, 5.55f);
    EXPECT_FALSE(nurse()->isVisible());

    // The push, 7.5 s in: two scenes, the covered one still from then on, so the ambulance never drives
    // off and the hospital never comes.
    runTo(tapped, 7.45f);
    EXPECT_EQ(director().getSceneCount(), 1u);
    stage::Node* coveredAmbulance = findByFile(stretcher::kAmbulanceBody, covered);
    stage::Vec2 standing = coveredAmbulance->getPosition();
    runTo(tapped, 7.55f);
    EXPECT_EQ(director().getSceneCount(), 2u);
    ASSERT_NE(level<AmbulanceInnerView>(), nullptr);
    EXPECT_FALSE(covered->isRunning());
    runTo(tapped, 11.0f);
    EXPECT_EQ(director().getSceneCount(), 2u);
    EXPECT_NE(level<AmbulanceInnerView>(), nullptr);
    EXPECT_EQ(coveredAmbulance->getPosition(), standing);
    EXPECT_EQ(findFirst<HospitalView>(), nullptr);
    // The nurse's voices never ran.
    EXPECT_EQ(TagAnimation, 0u);
    EXPECT_EQ(PreviousExpression, "");
}

}  // namespace
}  // namespace game::test
