// The sounds level 4 plays when a child plays it through, from the level button to the popup's
// cheer, for the playthrough in the harness and the replay through the program.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/kit/StartHint.h"
#include "game/levels/classroom/ClassOutsideScript.h"
#include "game/levels/classroom/ClassScript.h"
#include "harness/LevelFixture.h"

namespace game::test {

// Her name, called by the story three times and drawn at random three times more.
inline const std::set<std::string> kCalls = {"lisa.mp3", "hey lisa.mp3", "hey listen.mp3"};

// The lines and sounds the level plays, in order, with her name and the pencil (which sounds as long
// as ink is drawn) left out.
inline std::vector<std::string> levelSounds() {
    // The level button's own two sounds first.
    std::vector<std::string> sounds = {
        "common pick.mp3",
        "particle 1.mp3",
        classroom::kOpeningVoice,
        "Girl_1_Side.mp3",
        "Boy_2_Looking_At_Boy_Writing.mp3",
    };
    auto paper = [&] {
        sounds.insert(sounds.end(), {classroom::kTapPaperVoice, "common pick.mp3", "Write the messages for her.mp3"});
    };
    auto call = [&](const char* side) {
        sounds.insert(sounds.end(), {side, "Boy_2_Looking_At_Boy_Writing.mp3"});
    };
    paper();
    sounds.insert(sounds.end(), {"I want to show you something.mp3", "Girl_2_RIght_Talk.mp3",
                                 "Boy_2_Left_Girl.mp3", "Girl_1_Side.mp3", "I miss you.mp3"});
    call(classroom::kSecondCallSideSound);
    paper();
    sounds.insert(sounds.end(), {"Girl_1_Side2.mp3", "Boy_2_Laugh_At_Boy.mp3", "I kiss you.mp3"});
    call(classroom::kThirdCallSideSound);
    paper();
    sounds.insert(sounds.end(), {"Girl_1_Side3.mp3", "Boy_2_Looking_At_Boy_Writing.mp3", "I love you.mp3",
                                 classroom::kMoveAheadVoice, "particle.mp3", "common pick.mp3"});
    // Outside: the card, the 26 lines (the first cuts every sound), the burst, Next.
    sounds.push_back(StartHint::kVoice);
    sounds.push_back(kStopAll);
    for (const outside::DialogueLine& line : outside::kDialogue) sounds.push_back(line.voice);
    sounds.insert(sounds.end(), {"particle.mp3", "common pick.mp3"});
    // The epilogue: its narration, Next, and the popup's cheer after it stops every sound.
    sounds.insert(sounds.end(), {"And they started.mp3", "common pick.mp3", kStopAll, "welldone.mp3"});
    return sounds;
}

// The played files without her name and the pencil, and without Girl_2's look at the writer, which
// comes on an odd draw of a calling step; `calls` counts her name.
inline std::vector<std::string> withoutCallsAndPencil(const std::vector<std::string>& played, int& calls) {
    std::vector<std::string> kept;
    for (const std::string& file : played) {
        if (file == "draw.mp3" || file == "Girl_2_Looking_At_Boy.mp3") continue;
        if (kCalls.count(file)) {
            ++calls;
            continue;
        }
        kept.push_back(file);
    }
    return kept;
}

}  // namespace game::test
