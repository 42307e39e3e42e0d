// Level 9 from its number on the level select's own navigation (the program's --level 9) to the
// level-complete popup: the eighteen steps a child does page by page, with the one order of the
// pimples' page that could not be finished before (one squeezed, its mark wiped, then the rest),
// and Replay starting the spa over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SpaFixture.h"
#include "game/core/GameState.h"
#include "game/levels/makeover/MakeoverLevels.h"
#include "game/shell/LevelScreen.h"

namespace game::test {
namespace {

using namespace spa;

// What tells the story: the voices, the page turns, each step's sound and the level end's.
std::vector<std::string> story(const std::vector<std::string>& files) {
    std::set<std::string> told = {kEntryVoice, kEntryVoice2, kPageTurnSound, kStepSound, kLevelDoneSound, kHappyVoice,
                                  "welldone.mp3"};
    for (const PickVoice* voice : {&kTowelVoice, &kShowerVoice, &kBrushVoice, &kPimpleVoice, &kMarkVoice,
                                   &kDarkCircleVoice, &kTweezerVoice, &kBlusherVoice, &kCreamVoice})
        told.insert(voice->file);
    std::vector<std::string> kept;
    for (const std::string& file : files)
        if (told.count(file)) kept.push_back(file);
    return kept;
}

std::vector<std::string> expectedStory() {
    std::vector<std::string> lines = {kEntryVoice, kEntryVoice2};
    auto add = [&](std::initializer_list<const char*> files) { lines.insert(lines.end(), files.begin(), files.end()); };
    for (int mask = 0; mask < 3; ++mask) {
        add({kBrushVoice.file, kStepSound, kShowerVoice.file, kStepSound, kTowelVoice.file, kStepSound});
        add({kPageTurnSound});
    }
    // One pimple squeezed and its mark wiped; the step counts once every pimple is squeezed.
    add({kPimpleVoice.file, kMarkVoice.file, kPimpleVoice.file, kStepSound, kMarkVoice.file, kStepSound});
    add({kPageTurnSound, kDarkCircleVoice.file, kStepSound, kTweezerVoice.file, kStepSound});
    // Both slices on her eyes, then washed off.
    add({kPageTurnSound, kStepSound, kStepSound});
    add({kPageTurnSound, kBlusherVoice.file, kStepSound, kCreamVoice.file, kStepSound});
    // The steam's step, the level end and its voice, and the popup's cheer.
    add({kStepSound, kLevelDoneSound, kHappyVoice, "welldone.mp3"});
    return lines;
}

class SpaPlaythroughTest : public SpaFixture {};

TEST_F(SpaPlaythroughTest, FromTheLevelNumberToTheLevelCompletePopupAndAgain) {
    SetEyeball = 3;
    SetTop = 2;
    SetFrock = 4;
    boot(LevelScreen::createScene());
    advance(3.0f);
    ASSERT_TRUE(LevelScreen::Navigation(makeover::kSpaLevel));
    ASSERT_NE(waitForScene<SpaView>(3.0f), nullptr);
    std::size_t sceneStart = timeline().size();
    EXPECT_EQ(whichLevel, makeover::kSpaLevel);
    EXPECT_EQ(audio().backgroundMusicFile(), kMusic);
    // The level select resets the make-up look, the spa the dress-up items; the frock stays.
    EXPECT_EQ(SetEyeball, 0);
    EXPECT_EQ(SetTop, 0);
    EXPECT_EQ(SetFrock, 4);

    ASSERT_TRUE(playSpa(*this));
    EXPECT_EQ(stepsCounted(), (std::vector<int>{kPaintGreen, kRinseGreen, kWipeAfterGreen, kPaintBlue, kRinseBlue,
                                                kWipeAfterBlue, kPaintWhite, kRinseWhite, kWipeAfterWhite, kPimples,
                                                kMarks, kDarkCircles, kBrows, kCucumbersOn, kCucumberWash, kBlush,
                                                kCream, kSteam}));
    EXPECT_EQ(story(filesPlayed(sceneStart)), expectedStory());
    EXPECT_NE(findByFile(kHappyFace), nullptr) << "she smiles";
    ExitPopup* popup = layerChild<ExitPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 100000);
    EXPECT_EQ(popup->getTag(), kModalTag);
    EXPECT_TRUE(IsWellDonePopup);
    EXPECT_EQ(HowManyLevelPlayed, 1);

    SpaView* finished = scene();
    tapBox(popup->getReplayButton());
    ASSERT_GE(waitFor([&] { return scene() && scene() != finished; }, 3.0f), 0.0f);
    EXPECT_NE(findByFile(kSadFace), nullptr) << "the replay starts with her tired face";
    EXPECT_EQ(whichLevel, makeover::kSpaLevel);
}

}  // namespace
}  // namespace game::test
