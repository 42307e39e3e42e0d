// The talk before the fight: six lines on six Next taps, each keeping Next busy while John's or
// Lisa's mouth moves and half a second more; the fade into the fight 4 s after the last line starts.
#include <gtest/gtest.h>

#include "ChainFixture.h"
#include "engine/scene/Sprite.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/TransitionRoundFade.h"
#include "game/levels/conflict/FightScript.h"
#include "game/levels/conflict/Fight_view.h"
#include "game/levels/conflict/Fight_view2.h"

namespace game::test {
namespace {

struct Line {
    const char* mouth;
    const char* voice;
    float seconds;
};
constexpr Line kLines[] = {
    {"Lipsing_Boy", "Hey Lisa.mp3", 1.22f},
    {"Lipsing_girl", "Hey.mp3", 1.15f},
    {"Lipsing_Boy", "You look upset.mp3", 2.3f},
    {"Lipsing_girl", "John, classmates are teasing me.mp3", 5.11f},
    {"Lipsing_Boy", "How dare they_.mp3", 1.44f},
    {"Lipsing_Boy", "Its totally uncool. I am not gonna leave them.mp3", 3.35f},
};

class FightViewTest : public ChainFixture {
protected:
    Fight_view* bootTalk() { return bootChainScene<Fight_view>(); }
    Fight_view* talk() const { return level<Fight_view>(); }
    stage::SkeletonNode* couple() const { return skeleton(fight::kCoupleJson); }
    void tapNext() { tapBox(findByFile(fight::kNextButton)); }
    // Taps Next through the whole talk as soon as each line lets it; the frame of the last tap.
    int tapThroughTheTalk() {
        int last = now();
        for (std::size_t index = 0; index < std::size(kLines); ++index) {
            if (index > 0) runTo(last, kLines[index - 1].seconds + 0.55f);
            last = now();
            tapNext();
            const Played* said = lastPlay(kLines[index].voice);
            EXPECT_NEAR(said ? said->frame : -1, last, 1) << kLines[index].voice;
        }
        return last;
    }
};

TEST_F(FightViewTest, EachLineKeepsNextBusyWhileTheMouthMovesAndHalfASecondMore) {
    bootTalk();
    // "Upset" once, three times more, then for ever.
    std::vector<std::string> upset;
    for (stage::TrackEntry* entry = couple()->getCurrent(kTrack); entry; entry = entry->getNext())
        upset.push_back(entry->getAnimationName() + (entry->getLoop() ? " looping" : ""));
    EXPECT_EQ(upset, (std::vector<std::string>{"Upset", "Upset", "Upset", "Upset", "Upset looping"}));
    advance(2.0f);
    // The opening step one second in says nothing.
    EXPECT_TRUE(timeline().empty());
    EXPECT_EQ(playing(couple()), "Upset");

    for (std::size_t index = 0; index < std::size(kLines); ++index) {
        const Line& line = kLines[index];
        SCOPED_TRACE(line.voice);
        std::size_t mark = timeline().size();
        int tapped = now();
        tapNext();
        EXPECT_EQ(talk()->getLineCounter(), static_cast<int>(index) + 1);
        EXPECT_EQ(filesPlayed(mark), std::vector<std::string>{line.voice});
        EXPECT_EQ(playing(couple()), line.mouth);

        // Just before the busy time is out a tap is neither counted nor said.
        runTo(tapped, line.seconds + 0.45f);
        tapNext();
        EXPECT_EQ(talk()->getLineCounter(), static_cast<int>(index) + 1);
        EXPECT_EQ(timeline().size(), mark + 1);
        // The mouth stopped at its time; the couple is upset again the frame after.
        EXPECT_EQ(playing(couple()), "Upset");
        runTo(tapped, line.seconds + 0.55f);
    }
    // No line stops another.
    for (const Line& line : kLines) EXPECT_FALSE(stopped(plays(line.voice).front().id)) << line.voice;
}

TEST_F(FightViewTest, TheFightFadesInFourSecondsAfterTheLastLineWhateverIsTappedLater) {
    bootTalk();
    advance(1.0f);
    int last = tapThroughTheTalk();
    // Once the last line lets Next go, taps are counted and say nothing.
    runTo(last, 3.35f + 0.52f);
    std::size_t mark = timeline().size();
    tapNext();
    tapNext();
    EXPECT_EQ(talk()->getLineCounter(), 8);
    EXPECT_EQ(timeline().size(), mark);

    runTo(last, 4.0f);
    EXPECT_EQ(dynamic_cast<TransitionRoundFade*>(runningScene()), nullptr);
    runTo(last, 4.05f);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(runningScene()), nullptr);
    EXPECT_NE(waitForScene<Fight_view2>(1.1f), nullptr);
}

TEST_F(FightViewTest, APauseDuringALineHoldsItsBusyTimeAndTheFadeButNotItsVoice) {
    bootTalk();
    advance(1.0f);
    int last = tapThroughTheTalk();
    runTo(last, 1.0f);
    tapBox(pauseButton());
    advance(0.5f);
    ExitPopUp1* pause = layerChild<ExitPopUp1>();
    ASSERT_NE(pause, nullptr);
    const Played* voice = lastPlay(kLines[5].voice);
    advance(5.0f);
    EXPECT_FALSE(stopped(voice->id));
    EXPECT_NE(level<Fight_view>(), nullptr);
    tapBox(pause->getNoButton());
    advance(0.5f);
    EXPECT_EQ(layerChild<ExitPopUp1>(), nullptr);
    EXPECT_EQ(level<Fight_view>(), talk());
    // From the tap: 1 s, then the press and the pause (5.5 s and a little), then 3 s to go.
    EXPECT_NE(waitForScene<Fight_view2>(4.5f), nullptr);
    EXPECT_GT(secondsAt(now()) - secondsAt(last), 4.0f + 5.5f);
}

}  // namespace
}  // namespace game::test
