// Every sound effect of level 2, in order, as a child who listens to the opening, then does each
// step once, hears it: from the bath's first frame to the level-complete popup's cheer.
#pragma once

#include <string>
#include <vector>

#include "harness/LevelFixture.h"

namespace game::test {

inline std::vector<std::string> bathLevelSounds() {
    const std::string tap = "common pick.mp3";
    const std::string toolBurst = "particle 1.mp3";
    return {
        // Her thoughts, then the first prompt.
        "She needs to take a refreshing.mp3",
        "On my first day, will I be able to make friends_.mp3",
        "I should look super fresh and energetic.mp3",
        "Oh no I dont want be late let me take bath first.mp3",
        "Fill the bath tub with the warm water.mp3",
        // The faucet: the water runs until the tub is full.
        tap, "water pour in bath tub.mp3", toolBurst,
        "Add some flowers petals into the bathtub.mp3",
        // The dish, then the gel.
        tap, toolBurst, "Add the shower gel into tub.mp3",
        tap, toolBurst, "This bathroom is all set for wonderful refreshing bath.mp3",
        // The mask, its rinse, the wetting.
        tap, "Apply the mask.mp3", "mask common.mp3", toolBurst,
        tap, "Rinse it well.mp3", "Shower.mp3", toolBurst,
        tap, "Wash the hair properly.mp3", "Shower.mp3", toolBurst,
        // The shampoo poured and lathered, then rinsed out.
        tap, "Apply the shampoo.mp3", toolBurst,
        "shapmoo rub.mp3", toolBurst,
        tap, "Wash the hair properly.mp3", "Shower.mp3", toolBurst,
        // The dryer: when the hair is dry every sound stops.
        tap, "Dry it well with the dryer.mp3", "dryer.mp3", kStopAll, toolBurst,
        // The drain, the clock and her thanks.
        tap, "Wait for sometime.mp3", "Wow! she feels so fresh after this bath. Thank you so much.mp3",
        "particle.mp3",
        // The get-ready scene.
        "Lets give her the best look for her first day of  college.mp3",
        "Today is my first day in the college and I want.mp3",
        tap,
        tap, toolBurst,
        "How about this dress_ This will look amazing on her.mp3",
        "Wow! she looks gorgeous in this dress.mp3", "particle.mp3",
        kStopAll, "welldone.mp3",
    };
}

}  // namespace game::test
