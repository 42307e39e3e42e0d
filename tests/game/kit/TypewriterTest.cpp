// The typewriter and the lip movement as the dialogue scenes drive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "engine/platform/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/kit/LipSync.h"
#include "game/kit/Typewriter.h"

namespace game::test {
namespace {

// Drives the typewriter and the lip movement one frame at a time and watches what they leave
// behind: the label's text and the caller's count for typing, the entries on the lip track for
// speech. A line is typed by actions on a runner node, so pausing that node holds it, and the
// count stays above zero until line and tail are over. The lip tests give the clearing to a
// separate timer node, so that it doesn't depend on the speaker's own actions.
class TypewriterTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        label = stage::Label::create();
        layer->addChild(label);
    }

    // What the label showed after each frame, each text once, until the count is back to 0.
    std::vector<std::string> typeAndWatch(const std::string& line, float tail, int* framesTyping = nullptr) {
        std::vector<std::string> shown;
        typeLine(layer, label, line, count, tail);
        int frames = 0;
        // The step comes before the test of the count, so at least one frame is recorded. The
        // limit of 2000 frames, about 33 s, ends the loop if the count never returns to 0.
        do {
            step();
            ++frames;
            if (shown.empty() || shown.back() != label->getString()) shown.push_back(label->getString());
        } while (count != 0 && frames < 2000);
        if (framesTyping) *framesTyping = frames;
        return shown;
    }

    stage::Label* label = nullptr;
    int count = 0;
};

TEST_F(TypewriterTest, ShowsEveryBytePrefixFromTheEmptyTextAndEndsWithTheCountAtZero) {
    // The old text is missing from the expected list, so the label must already be empty after the
    // first frame.
    label->setString("old");
    EXPECT_EQ(typeAndWatch("Hey!", 0.0f), (std::vector<std::string>{"", "H", "He", "Hey", "Hey!"}));
    EXPECT_EQ(label->getString(), "Hey!");
}

TEST_F(TypewriterTest, ACharacterOfSeveralBytesIsShownByteByByteWithinTheLine) {
    // The two bytes C3 A9 form one character in UTF-8. The step between them shows half a
    // character, and the test accepts that as part of the typing.
    EXPECT_EQ(typeAndWatch("n\xC3\xA9", 0.0f), (std::vector<std::string>{"", "n", "n\xC3", "n\xC3\xA9"}));
}

TEST_F(TypewriterTest, TheTailKeepsTheCountUpForItsSecondsAfterTheWholeLine) {
    int withoutTail = 0;
    int withTail = 0;
    typeAndWatch("Hi", 0.0f, &withoutTail);
    typeAndWatch("Hi", 1.0f, &withTail);
    // Three steps of 0.05 s either way; the tail adds its second.
    EXPECT_NEAR(withoutTail / 60.0f, 0.15f, 0.05f);
    EXPECT_NEAR((withTail - withoutTail) / 60.0f, 1.0f, 1.0f / 60.0f);
}

TEST_F(TypewriterTest, PausingTheRunnerHoldsTheTyping) {
    typeLine(layer, label, "Hello", count, 0.0f);
    // Four frames are about 0.07 s, so at 0.05 s a step the line is only partly typed when the
    // pause begins.
    step(4);
    std::string before = label->getString();
    layer->pause();
    step(60);
    EXPECT_EQ(label->getString(), before);
    EXPECT_NE(count, 0);
    layer->resume();
    // One second is ample for what is left, as the whole of "Hello" takes six steps or 0.3 s.
    step(60);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(count, 0);
}

class LipSyncTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // The search path must be set before the skeleton is created, since its files are named
        // relative to the fixtures folder.
        stage::Files::instance().setSearchPaths({STAGE_FIXTURES_DIR});
        speaker = stage::SkeletonNode::create("skeleton/hero-3.8.json", "skeleton/hero.atlas");
        timer = stage::Node::create();
        layer->addChild(speaker);
        layer->addChild(timer);
    }

    int queuedPlays() const {
        int plays = 0;
        // Counts the current entry and those linked behind it; an empty track gives 0.
        for (stage::TrackEntry* entry = speaker->getCurrent(kLipSyncTrack); entry; entry = entry->getNext()) ++plays;
        return plays;
    }

    stage::SkeletonNode* speaker = nullptr;
    stage::Node* timer = nullptr;
};

TEST_F(LipSyncTest, PlaysElevenTimesAndClearsAfterTheLineEvenWhenTheSpeakerStopsItsActions) {
    LipsingAnimation(speaker, "wave", 1.0f, timer);
    EXPECT_EQ(queuedPlays(), kLipSyncPlays);
    step(30);
    // Halfway through the 1 s line the speaker loses its actions. The lips must go on, and the
    // clear must still come by frame 61, because it runs on the timer node.
    speaker->stopAllActions();
    EXPECT_NE(speaker->getCurrent(kLipSyncTrack), nullptr);
    step(31);
    EXPECT_EQ(speaker->getCurrent(kLipSyncTrack), nullptr);
}

TEST_F(LipSyncTest, AnEarlierLinesClearWaitsWhileALaterLineIsCurrent) {
    int line = 1;
    LipsingAnimation(speaker, "wave", 0.5f, timer, [&line] { return line == 1; });
    // The line number changes before the second call, so the first call's condition is false by
    // the time its clear falls due.
    line = 2;
    LipsingAnimation(speaker, "jump", 2.0f, timer, [&line] { return line == 2; });
    // Frame 40 is 0.67 s, past the first line's 0.5 s, and the later animation is still there.
    // Frame 130 is 2.17 s, past the second line's 2 s, and the track is empty.
    step(40);
    ASSERT_NE(speaker->getCurrent(kLipSyncTrack), nullptr);
    step(90);
    EXPECT_EQ(speaker->getCurrent(kLipSyncTrack), nullptr);
}

}  // namespace
}  // namespace game::test
