/*
 * Checks generated tones at their edges, where a click would be heard: music where it loops,
 * effects at both ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ToneSynth.h"

namespace assetgen {
namespace {

// A looping music bed must not click where its end joins its start.
TEST(ToneSynth, MusicJoinsItsStartWithoutAJump) {
    for (double seconds : {1.0, 2.5, 4.0}) {
        const Samples samples = musicTone("theme.mp3", seconds);
        ASSERT_EQ(samples.size(), static_cast<std::size_t>(seconds * kSampleRate));
        int largestStep = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        // Looping plays the first sample right after the last, so that step may be no larger than
        // the largest one inside the tone.
        const int seam = std::abs(samples.front() - samples.back());
        EXPECT_LE(seam, largestStep) << seconds;
    }
}

TEST(ToneSynth, EffectsStartAndEndSilent) {
    const Samples samples = effectTone("common pick.mp3", 0.3);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(samples.back()), 200);
}

}  // namespace
}  // namespace assetgen
