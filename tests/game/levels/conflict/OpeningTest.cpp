// What stands before the story in levels 6 and 8: the start hint, which the first touch takes away
// wherever it lands, and the narration, which keeps every touch from the scene until it has gone,
// skipped or run to its end.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChitchatFixture.h"
#include "TeasingFixture.h"
#include "game/kit/ExitPopUp1.h"

namespace game::test {
namespace {

constexpr const char* kTap = "common pick.mp3";
constexpr int kSlackFrames = 2;

struct LevelOpening {
    const char* name;
    stage::Scene* (*scene)();
    const char* nextButton;
    const char* narrationVoice;
    float narrationSeconds;  // from the touch that takes the hint away to the narration's removal
    bool touchStopsHintVoice;
    // What the first tap on Next sets off in the frame of the tap, and Next's scale after it.
    const char* firstStorySound;
    float nextScaleAfter;
    // A sound that may come at any time, left out of the comparisons.
    const char* ignored;
};

const LevelOpening kOpenings[] = {
    {"teasing", &Teasing_view::createScene, teasing::kNextButton,
     "Lisa just finished her class and she is waiting.mp3", 14.0f, false, teasing::kFirstBoyLaugh, 0.0f, ""},
    {"chat", &chitchat_view::createScene, chitchat::kNextButton,
     "Lisa and John after a tiring day, having a casual chit.mp3", 7.5f, true, "Hey!.mp3", 1.0f, kGirlsSigh},
};

class OpeningTest : public OpeningFixture {
protected:
    void bootOpening(const LevelOpening& opening) {
        boot(opening.scene());
        step();
    }
    stage::Node* nextButton(const LevelOpening& opening) const { return findByFile(opening.nextButton); }
    std::vector<std::string> heard(const LevelOpening& opening, std::size_t from) const {
        std::vector<std::string> files = filesPlayed(from);
        files.erase(std::remove(files.begin(), files.end(), opening.ignored), files.end());
        return files;
    }
};

TEST_F(OpeningTest, OverTheStartHintATouchAnywhereOnlyTakesItAwayAndBringsTheNarration) {
    enum Target { Floor, Next, Pause };
    const struct {
        const char* name;
        Target target;
    } targets[] = {{"the floor", Floor}, {"Next", Next}, {"the pause button", Pause}};
    for (const LevelOpening& opening : kOpenings) {
        for (const auto& c : targets) {
            SCOPED_TRACE(std::string(opening.name) + ", " + c.name);
            std::size_t from = timeline().size();
            bootOpening(opening);
            ASSERT_TRUE(hintShown());
            ASSERT_GT(waitFor([&] { return lastPlay(StartHint::kVoice, from) != nullptr; }, 1.2f), -1.0f);
            unsigned hintVoice = lastPlay(StartHint::kVoice, from)->id;
            from = timeline().size();
            int tapped = now();
            if (c.target == Floor) tap(384.0f, 150.0f);
            if (c.target == Next) tapBox(nextButton(opening));
            if (c.target == Pause) tapBox(pauseButton());
            advance(0.6f);

            EXPECT_FALSE(hintShown());
            EXPECT_EQ(hintLayer()->getNumberOfRunningActions(), 0);
            ASSERT_NE(narration(), nullptr);
            EXPECT_EQ(narration()->getLocalZOrder(), IntroScreen::kSceneZ);
            EXPECT_EQ(narration()->getTag(), IntroScreen::kSceneTag);
            EXPECT_EQ(findFirst<ExitPopUp1>(), nullptr);
            EXPECT_EQ(nextButton(opening)->getScaleX(), 1.0f);
            EXPECT_EQ(stopped(hintVoice), opening.touchStopsHintVoice);
            // The narration speaks a second after the touch, and nothing else is heard.
            ASSERT_GT(waitFor([&] { return lastPlay(opening.narrationVoice, from) != nullptr; }, 1.0f), -1.0f);
            EXPECT_NEAR(lastPlay(opening.narrationVoice, from)->frame - tapped, framesIn(1.0f), kSlackFrames);
            EXPECT_EQ(heard(opening, from), std::vector<std::string>{opening.narrationVoice});
        }
    }
}

TEST_F(OpeningTest, TheNarrationKeepsEveryTouchFromTheStoryUntilItHasGoneHoweverItWent) {
    for (const LevelOpening& opening : kOpenings) {
        for (bool skip : {true, false}) {
            SCOPED_TRACE(std::string(opening.name) + (skip ? ", skipped" : ", run to its end"));
            std::size_t from = timeline().size();
            bootOpening(opening);
            int hintTapped = now();
            tap(384.0f, 150.0f);
            advance(1.0f);
            tapBox(nextButton(opening));
            tapBox(pauseButton());
            advance(0.6f);
            EXPECT_EQ(lastPlay(kTap, from), nullptr);
            EXPECT_EQ(nextButton(opening)->getScaleX(), 1.0f);
            EXPECT_EQ(findFirst<ExitPopUp1>(), nullptr);

            if (skip) {
                skipNarration();
            } else {
                ASSERT_GT(waitFor([&] { return narration() == nullptr; }, opening.narrationSeconds), -1.0f);
                EXPECT_NEAR(static_cast<float>(now() - hintTapped) / kFramesPerSecond, opening.narrationSeconds, 0.1f);
            }
            step();
            // What the touch asks for is counted in the frame of the tap, as are the story's first beats.
            from = timeline().size();
            int tapped = now();
            tapBox(nextButton(opening));
            ASSERT_NE(lastPlay(kTap, from), nullptr);
            EXPECT_EQ(lastPlay(kTap, from)->frame, tapped + 1);
            ASSERT_NE(lastPlay(opening.firstStorySound, from), nullptr);
            EXPECT_EQ(lastPlay(opening.firstStorySound, from)->frame, tapped + 1);
            EXPECT_EQ(nextButton(opening)->getScaleX(), opening.nextScaleAfter);
        }
    }
}

}  // namespace
}  // namespace game::test
