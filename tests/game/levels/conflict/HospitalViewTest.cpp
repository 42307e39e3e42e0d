// Level 7's arrival: the ambulance's drive in with its engine, the one door tap and the unloading it
// starts, and the hand-over to the treatment.
#include <gtest/gtest.h>

#include <functional>

#include "HospitalFixture.h"
#include "engine/audio/RecordingAudio.h"
#include "game/kit/ScreenParts.h"
#include "game/levels/conflict/AmbulanceEngine.h"
#include "game/levels/conflict/ChainNodes.h"

namespace game::test {
namespace {

using namespace arrival;

// Steps the ambulance's arrival through game time and checks what is on stage, what has sounded
// and when the engine falls silent. Each timed test reads a zero from now(), before the boot or
// right after the door tap, and runTo then moves to a time counted from it. Many checks come in
// pairs 0.05 s either side of a beat, so that an early beat fails as surely as a late one. Nodes
// are looked up again at each call, by the file they show.
class HospitalViewTest : public HospitalFixture {
protected:
    // The id of the engine's loop, checked to loop.
    unsigned engineLoop() const {
        // The first play of the engine's file decides, and its id is what the tests later hand to
        // stopped().
        for (const stage::AudioCall& call : audio().calls())
            if (call.op == stage::AudioCall::Op::PlayEffect && call.file == kAmbulanceEngineSound) {
                // EXPECT and not ASSERT: gtest's fatal macros need a function that returns void.
                // The id still comes back when the loop flag is wrong.
                EXPECT_TRUE(call.loop);
                return call.id;
            }
        // Zero means that no engine was played, which the drive-in test rules out before it uses
        // the id.
        return 0;
    }
    stage::Node* standingGirl() const { return findByFile(kStandingGirlJson); }
    stage::Node* sideGirl() const { return findByFile(kSideGirlJson); }
    stage::Sprite* stretcher() const {
        // The picture changes while the stretcher rolls, so each of the ten names is tried; null
        // when none is on stage.
        for (int n = 1; n <= 10; ++n)
            if (auto* found = dynamic_cast<stage::Sprite*>(findByFile("HV_strature_" + std::to_string(n) + ".png")))
                return found;
        return nullptr;
    }
};

TEST_F(HospitalViewTest, TheAmbulanceDrivesInWithItsEngineRunningAndTheEngineStopsAtThreeSeconds) {
    // Read before the boot, so that the 3 s of the drive-in count from the scene's very start.
    int start = now();
    bootLevel<HospitalView>();
    unsigned engine = engineLoop();
    ASSERT_NE(engine, 0u);
    EXPECT_EQ(TagSFX, engine);
    EXPECT_EQ(runningLayer()->getScaleY(), 0.8f);
    EXPECT_EQ(findByFile(kBackground)->getScaleY(), kTallBackgroundScaleY);

    runTo(start, 2.95f);
    EXPECT_FALSE(stopped(engine));
    EXPECT_EQ(nurse()->getPosition().x, 1000.0f) << "the nurse waits right of the window";
    runTo(start, 3.05f);
    EXPECT_TRUE(stopped(engine));
    EXPECT_EQ(ambulance()->getPosition(), (stage::Vec2{1086.0f, 400.0f}));
    runTo(start, 4.1f);
    EXPECT_EQ(nurse()->getPosition(), (stage::Vec2{360.0f, 213.0f}));
    // The id stays where the next scene of the chain finds it.
    EXPECT_EQ(TagSFX, engine);
}

TEST_F(HospitalViewTest, OneDoorTapUnloadsTheAmbulanceAndTheTreatmentFollows) {
    bootLevel<HospitalView>();
    advance(4.0f);
    tapBox(door());
    // Read after the tap, so the frames the touch itself takes lie before zero.
    int tapped = now();
    EXPECT_EQ(door()->getOpacity(), kDoorTaken);
    advance(0.5f);
    tapBox(door());  // taken already: nothing more

    struct Checkpoint {
        float after;  // seconds from the tap
        const char* what;
        std::function<bool()> holds;
    };
    // Open and shut are read from visibility: the door's node is hidden while the door is shut,
    // though the tap above is aimed at its box. The times must rise, as one clock runs through the
    // whole list.
    const Checkpoint checkpoints[] = {
        {1.45f, "the door is still shut", [&] { return !door()->isVisible() && timesPlayed(kDoorSound) == 0; }},
        {1.55f, "the door opens with its sound",
         [&] { return door()->isVisible() && findByFile(kDoorFront)->isVisible() && timesPlayed(kDoorSound) == 1; }},
        {2.45f, "Lisa has not stepped out", [&] { return !sideGirl()->isVisible(); }},
        {2.55f, "Lisa steps out", [&] { return sideGirl()->isVisible(); }},
        {4.75f, "Lisa stands", [&] { return !sideGirl()->isVisible() && standingGirl()->isVisible(); }},
        {5.75f, "the stretcher comes out with its sound",
         [&] { return stretcher()->isVisible() && timesPlayed(kStretcherSound) == 1; }},
        {8.75f, "the stretcher stands on its last picture",
         [&] {
             return stretcher()->getPosition() == stage::Vec2{221.0f, 185.0f} &&
                    stretcher()->getFileName() == "HV_strature_1.png";
         }},
        {9.55f, "the door shuts", [&] { return !door()->isVisible() && !findByFile(kDoorFront)->isVisible(); }},
        {10.55f, "the ambulance drives off", [&] { return ambulance()->getPosition().x > 1086.0f; }},
        {12.45f, "the arrival still runs", [&] { return level<HospitalView>() != nullptr; }},
    };
    for (const Checkpoint& checkpoint : checkpoints) {
        runTo(tapped, checkpoint.after);
        EXPECT_TRUE(checkpoint.holds()) << checkpoint.what << ", " << checkpoint.after << " s after the tap";
    }
    // The second tap came half a second after the first; a second unloading would have sounded the
    // door again near 2 s, long before this count.
    EXPECT_EQ(timesPlayed(kDoorSound), 1);
    EXPECT_NE(waitForScene<Hospital_view>(1.2f), nullptr) << "the round fade of 1 s ends on the treatment";
}

TEST_F(HospitalViewTest, ADoorTapDuringTheDriveInUnloadsAtOnceAndTheEngineStillStopsAtThreeSeconds) {
    int start = now();
    bootLevel<HospitalView>();
    unsigned engine = engineLoop();
    advance(0.5f);
    tapBox(door());
    // Tapped at 0.5 s, the door is due at 0.5 + 1.5 = 2.0 s, a full second before the engine
    // stops.
    runTo(start, 2.05f);
    EXPECT_EQ(timesPlayed(kDoorSound), 1) << "the door opens 1.5 s after the tap";
    runTo(start, 2.95f);
    EXPECT_FALSE(stopped(engine));
    runTo(start, 3.05f);
    EXPECT_TRUE(stopped(engine));
    EXPECT_EQ(ambulance()->getPosition(), (stage::Vec2{1086.0f, 400.0f})) << "the arrival ran beside the unloading";
}

TEST_F(HospitalViewTest, TapsBesideTheDoorAndTheBackKeyLeaveTheAmbulanceWaiting) {
    bootLevel<HospitalView>();
    advance(4.0f);
    tap(384.0f, 900.0f);
    tap(100.0f, 200.0f);
    back();
    // Longer than the whole unloading of about 12.5 s, so a story started by a stray tap would
    // have shown itself.
    advance(20.0f);
    EXPECT_EQ(door()->getOpacity(), kDoorWaiting);
    EXPECT_EQ(timesPlayed(kDoorSound), 0);
    EXPECT_NE(level<HospitalView>(), nullptr);
}

}  // namespace
}  // namespace game::test
