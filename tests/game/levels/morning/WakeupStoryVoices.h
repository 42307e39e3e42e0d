// The lines level 1 speaks when it is played straight through, in order, as the game names the files.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace game::test {

inline const std::vector<std::string> kWakeupStoryVoices = {
    "Finally school days are over and every girl wants to make her.mp3",
    "She is still asleep.mp3",
    "Tap on her to wake her up.mp3",
    "Good morning.mp3",
    "Most awaited day is here.mp3",
    "She is super excited.mp3",
};

// The story's lines followed by what ends it.
inline std::vector<std::string> wakeupStoryThen(std::initializer_list<std::string> ending) {
    std::vector<std::string> files = kWakeupStoryVoices;
    files.insert(files.end(), ending);
    return files;
}

}  // namespace game::test
