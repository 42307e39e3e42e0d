// The talk outside the class: the start card, the typewriter and the taps it lets through, the lip
// movements and the handshake of line 8, the end of the dialogue and the way to the epilogue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/Parking.h"
#include "game/kit/StartHint.h"
#include "game/levels/classroom/BasketBall.h"
#include "game/levels/classroom/ClassOutsideScript.h"
#include "game/levels/classroom/Class_Outside.h"
#include "ClassroomFixture.h"

namespace game::test {
namespace {

using namespace outside;

// The tests boot the dialogue scene, move it from line to line with taps, and read the line
// number, the speech bubbles and the animation on track 1 of the skeletons. A tap is taken only
// once the current line has finished and its wait has run out, so a waitForTyping() stands before
// a tap meant to advance. Expected times come mostly from the script's own data, through
// acceptsAfter() and dialogueLine(), and so follow a change of the script. Sounds are checked from
// a mark in the timeline onwards.
constexpr int kTrack = 1;

class ClassOutsideTest : public ClassroomFixture {
protected:
    Class_Outside* bootOutside() {
        Class_Outside* scene = bootLevel<Class_Outside>();
        step();
        return scene;
    }
    stage::SkeletonNode* skeleton(const char* json) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(json));
    }
    stage::SkeletonNode* couple() const { return skeleton("Class_Out_side_handshake.json"); }
    // An empty track gives an empty string. A wait for a lip movement to end is therefore
    // satisfied by a cleared track as well as by another animation.
    std::string coupleAnimation() const {
        stage::TrackEntry* entry = couple()->getCurrent(kTrack);
        return entry ? entry->getAnimationName() : std::string();
    }
    // Any speaker other than Girl gets the second bubble. The label is looked up inside its
    // bubble, and it is found while the bubble is hidden too.
    stage::Label* text(int speaker) const {
        auto* bubble = findByFile(speaker == Girl ? "First_Thinking_popup 1.png" : "First_Thinking_popup 2.png");
        return findFirst<stage::Label>(bubble);
    }
};

TEST_F(ClassOutsideTest, TheFirstTouchTakesTheCardAwayAndOnTheTapAreaShowsLineOne) {
    bootOutside();
    ASSERT_TRUE(runUntilPlayed(StartHint::kVoice, 1.5f));
    EXPECT_NEAR(frameOf(StartHint::kVoice) / kFramesPerSecond, 1.0f, 0.05f);
    // The card is the panel's parent, and the tap moves that whole node to the parking place. It
    // is not removed, so the pointer can still be read afterwards.
    stage::Node* card = findByFile(StartHint::kPanel)->getParent();
    EXPECT_NE(card->getPosition(), kParkedPlace);

    std::size_t mark = timeline().size();
    tapLine();
    EXPECT_EQ(card->getPosition(), kParkedPlace);
    EXPECT_EQ(outsideScene()->getLineNumber(), 1);
    // Line 1 cuts whatever still sounds, the card's voice included, before it speaks.
    EXPECT_EQ(filesPlayed(mark), (std::vector<std::string>{kStopAll, dialogueLine(1).voice}));
    EXPECT_TRUE(findByFile("First_Thinking_popup 1.png")->isVisible());
    EXPECT_FALSE(findByFile("First_Thinking_popup 2.png")->isVisible());
    EXPECT_EQ(skeleton("cross_girl.json")->getCurrent(kTrack)->getAnimationName(), "John what was that");
}

TEST_F(ClassOutsideTest, TheTypewriterShowsALetterEveryTwentiethAndTakesTheNextTapASecondAfterTheLine) {
    bootOutside();
    tapLine();
    const std::string line = dialogueLine(1).text;
    std::vector<std::string> shown;
    int frames = 0;
    // The cap ends the loop if the typewriter never gets back to zero; the checks below then
    // report it instead of the test hanging.
    while (outsideScene()->getTypewriterCount() != 0 && frames < 600) {
        // The text is noted before each step and repeats are dropped, so the list starts with the
        // empty text. A line of 5 letters gives 6 entries: the empty one and one for each letter.
        if (shown.empty() || shown.back() != text(Girl)->getString()) shown.push_back(text(Girl)->getString());
        // Taps on the tap area while the line types, or in its tail, are not taken.
        if (frames % 20 == 10) tapLine();
        step();
        ++frames;
    }
    // Taps went in at frames 10, 30, 50 and so on, and none of them moved the dialogue.
    EXPECT_EQ(outsideScene()->getLineNumber(), 1);
    ASSERT_EQ(shown.size(), line.size() + 1);
    EXPECT_EQ(shown.front(), "");
    EXPECT_EQ(shown.back(), line);
    EXPECT_NEAR(frames / kFramesPerSecond, acceptsAfter(1), 3.0f / kFramesPerSecond + 0.2f);

    tapLine();
    EXPECT_EQ(outsideScene()->getLineNumber(), 2);
    EXPECT_TRUE(findByFile("First_Thinking_popup 2.png")->isVisible());
    EXPECT_FALSE(findByFile("First_Thinking_popup 1.png")->isVisible());
    // The girl's text stays in her hidden bubble.
    EXPECT_EQ(text(Girl)->getString(), line);
}

TEST_F(ClassOutsideTest, LineFiveBringsTheCoupleAndEachLipMovementEndsAfterItsLine) {
    bootOutside();
    playTo(4);
    waitForTyping();
    ASSERT_FALSE(couple()->isVisible());
    tapLine();
    EXPECT_TRUE(couple()->isVisible());
    EXPECT_FALSE(skeleton("cross_girl.json")->isVisible());
    EXPECT_FALSE(skeleton("Outside_Boy.json")->isVisible());
    EXPECT_EQ(coupleAnimation(), "Lipsing_Boy");
    int started = now();
    // A timeout shows as -1, so anything above it means the animation changed within 3 s.
    ASSERT_GT(waitFor([&] { return coupleAnimation() != "Lipsing_Boy"; }, 3.0f), -1.0f);
    EXPECT_NEAR((now() - started) / kFramesPerSecond, dialogueLine(5).lipSyncSeconds, 0.05f);
}

TEST_F(ClassOutsideTest, AnEarlierLinesClearLeavesTheLineAfterItSpeaking) {
    bootOutside();
    playTo(10);
    waitForTyping();
    // Line 11's mouth moves for 4.61 s, longer than it keeps the taps back.
    ASSERT_LT(acceptsAfter(11), dialogueLine(11).lipSyncSeconds);
    tapLine();
    int eleven = now();
    waitForTyping();
    tapLine();
    EXPECT_EQ(coupleAnimation(), "Lipsing_Boy");
    runTo(eleven, dialogueLine(11).lipSyncSeconds + 0.1f);
    EXPECT_EQ(coupleAnimation(), "Lipsing_Boy") << "line 11's clear cut line 12";
}

TEST_F(ClassOutsideTest, LineEightLocksEveryTouchForFiveSecondsWhileTheHandshakePlaysThrough) {
    Class_Outside* scene = bootOutside();
    playTo(7);
    waitForTyping();
    // Line 7's mouth outlasts its wait, so its clear falls during line 8 too.
    ASSERT_LT(acceptsAfter(7), dialogueLine(7).lipSyncSeconds);
    tapLine();
    int eight = now();
    EXPECT_EQ(coupleAnimation(), "Idle_To_Handshek");

    // Nothing answers, not even the pause button, until 5 s after the tap.
    advance(acceptsAfter(8) + 0.1f);
    tapLine();
    tap(screenCentre(scene->getPauseButton()));
    // Half a second gives a pause popup time to appear if the button had answered.
    advance(0.5f);
    EXPECT_EQ(scene->getLineNumber(), 8);
    EXPECT_EQ(findByTag(kModalTag), nullptr);

    // Past its own lip movement and line 7's, the handshake goes on to its last loop.
    runTo(eight, 4.0f);
    EXPECT_EQ(coupleAnimation(), "Handshek_To_Idle");
    // 0.1 s past the lock the same tap is taken, which shows that the lock is lifted and not just
    // that taps were lost.
    runTo(eight, kHandshakeTouchLock + 0.1f);
    tapLine();
    EXPECT_EQ(scene->getLineNumber(), 9);
    EXPECT_EQ(coupleAnimation(), "Lipsing_Boy");
}

TEST_F(ClassOutsideTest, AfterTheLastLineTheNextButtonComesAndLeadsToTheEpilogue) {
    Class_Outside* scene = bootOutside();
    playTo(kLineCount);
    int last = now();
    stage::Sprite* next = dynamic_cast<stage::Sprite*>(findByFile("Setting_Next.png"));
    // The typing has to be over here, or the refused tap would say nothing about the tap area.
    waitForTyping();
    tapLine();
    EXPECT_EQ(scene->getLineNumber(), kLineCount) << "the tap area is gone";

    ASSERT_TRUE(runUntilPlayed("particle.mp3", 4.0f));
    EXPECT_NEAR((frameOf("particle.mp3") - last) / kFramesPerSecond, 3.0f, 0.05f);
    EXPECT_EQ(findByFile("First_Thinking_popup 1.png")->getScaleX(), 0.0f);
    // The sparkle sounds while the button is still parked; by 4.6 s after the last line it has
    // been moved in and is growing.
    EXPECT_EQ(next->getPosition(), kParkedPlace);
    runTo(last, 4.6f);
    EXPECT_NE(next->getPosition(), kParkedPlace);
    EXPECT_GT(next->getScaleX(), 0.0f);

    std::size_t mark = timeline().size();
    tapBox(next);
    // The second tap must bring neither another sound nor another change of scene.
    tapBox(next);
    EXPECT_EQ(plays("common pick.mp3", mark).size(), 1u);
    ASSERT_NE(waitForScene<BasketBall>(2.0f), nullptr);
}

TEST_F(ClassOutsideTest, RemindersComeUntilTheFirstTouchAndNeverAfter) {
    bootOutside();
    const std::vector<std::string> reminders = {"Hey where are you_ They are having.mp3",
                                                "Hey John and Lisa are talking about.mp3",
                                                "Hey come back help john in convincing her.mp3",
                                                "tap on the screen to continue.mp3"};
    auto remindersPlayed = [&](std::size_t from) {
        int count = 0;
        for (const std::string& file : filesPlayed(from))
            count += std::find(reminders.begin(), reminders.end(), file) != reminders.end() ? 1 : 0;
        return count;
    };
    // At 60 frames a second 31 frames are about 0.52 s, so the first reminder is due near 20.52 s.
    // The two checks stand on either side of it, at about 20.42 s and 20.62 s.
    advance(20.0f + 31.0f / kFramesPerSecond - 0.1f);
    EXPECT_EQ(remindersPlayed(0), 0);
    advance(0.2f);
    EXPECT_EQ(remindersPlayed(0), 1);
    advance(20.0f);
    EXPECT_EQ(remindersPlayed(0), 2);
    // This touch is a plain tap on the screen, not on a particular control. The 60 s after it
    // would otherwise hold three reminders at one every 20 s.
    tap(384.0f, 1000.0f);
    std::size_t mark = timeline().size();
    advance(60.0f);
    EXPECT_EQ(remindersPlayed(mark), 0);
}

}  // namespace
}  // namespace game::test
