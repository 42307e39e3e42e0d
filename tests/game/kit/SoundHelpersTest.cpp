// The common sounds: each plays its file once at pitch 1, pan 0, gain 1 and keeps no id.
#include <gtest/gtest.h>

#include <set>

#include "KitFixture.h"
#include "game/kit/SoundHelpers.h"

namespace game::test {
namespace {

using SoundHelpersTest = KitTest;

// Calls each sound helper against the recording audio and compares the recorded calls with the
// expected file and default settings. The helpers sit in a table as plain function pointers;
// playSFX takes an argument, so a lambda without captures wraps it. The record is cleared before
// each call, so a count of one rules out extra sounds.
TEST_F(SoundHelpersTest, EachSoundPlaysItsFileOnceWithTheDefaults) {
    const struct {
        void (*play)();
        const char* file;
    } cases[] = {
        {TapSound, "common pick.mp3"},
        {PickSound, "common pick.mp3"},
        {TapButtonSound, "Other button.mp3"},
        {PopupOpenSound, "window pop up open.mp3"},
        {PopupCloseSound, "window pop up close.mp3"},
        {PutSound, "put sound.mp3"},
        {ToolEntrySound, "tool entry.mp3"},
        {[] { playSFX("particle.mp3"); }, "particle.mp3"},
    };
    for (const auto& c : cases) {
        audio().clearCalls();
        c.play();
        ASSERT_EQ(audio().calls().size(), 1u) << c.file;
        const stage::AudioCall& call = audio().calls().front();
        EXPECT_EQ(call.op, stage::AudioCall::Op::PlayEffect);
        EXPECT_EQ(call.file, c.file);
        EXPECT_NE(call.id, 0u) << c.file << " is in the pack";
        EXPECT_FALSE(call.loop);
        EXPECT_EQ(call.pitch, 1.0f);
        EXPECT_EQ(call.pan, 0.0f);
        EXPECT_EQ(call.gain, 1.0f);
    }
}

TEST_F(SoundHelpersTest, SparkleIsOneOfTheFourNumberedFromTwo) {
    // With even odds, 64 draws miss one of the four names about four times in a hundred million
    // runs. Comparing whole sets also rejects a name outside the four.
    for (int i = 0; i < 64; ++i) PlaySparkle();
    const std::vector<std::string> played = effectsPlayed();
    std::set<std::string> heard(played.begin(), played.end());
    EXPECT_EQ(heard, (std::set<std::string>{"Sparkle 2.mp3", "Sparkle 3.mp3", "Sparkle 4.mp3", "Sparkle 5.mp3"}));
}

}  // namespace
}  // namespace game::test
