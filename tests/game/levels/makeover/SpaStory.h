// What the spa's playthrough tells, as the harness and the program both hear it: her thoughts, the
// voices, the page turns, each step's sound and the level end's, in order; and the order of the steps.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "game/levels/makeover/MakeupThinkScript.h"
#include "game/levels/makeover/SpaScript.h"

namespace game::test {

// The files of a timeline that tell the story.
inline std::vector<std::string> spaStory(const std::vector<std::string>& files) {
    using namespace spa;
    std::set<std::string> told = {kEntryVoice, kEntryVoice2, kPageTurnSound, kStepSound, kLevelDoneSound, kHappyVoice,
                                  "welldone.mp3"};
    for (const PickVoice* voice : {&kTowelVoice, &kShowerVoice, &kBrushVoice, &kPimpleVoice, &kMarkVoice,
                                   &kDarkCircleVoice, &kTweezerVoice, &kBlusherVoice, &kCreamVoice})
        told.insert(voice->file);
    for (const makeover::ThinkLine& line : makeover::kSpaLines) told.insert(line.voice);
    std::vector<std::string> kept;
    for (const std::string& file : files)
        if (told.count(file)) kept.push_back(file);
    return kept;
}

inline std::vector<std::string> expectedSpaStory() {
    using namespace spa;
    std::vector<std::string> lines;
    for (const makeover::ThinkLine& line : makeover::kSpaLines) lines.push_back(line.voice);
    lines.insert(lines.end(), {kEntryVoice, kEntryVoice2});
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

// The steps, page by page, as the playthrough does them.
inline const std::vector<int> kSpaStepOrder = {
    spa::kPaintGreen, spa::kRinseGreen,   spa::kWipeAfterGreen, spa::kPaintBlue,    spa::kRinseBlue,
    spa::kWipeAfterBlue, spa::kPaintWhite, spa::kRinseWhite,    spa::kWipeAfterWhite, spa::kPimples,
    spa::kMarks,      spa::kDarkCircles, spa::kBrows,          spa::kCucumbersOn,  spa::kCucumberWash,
    spa::kBlush,      spa::kCream,       spa::kSteam,
};

}  // namespace game::test
