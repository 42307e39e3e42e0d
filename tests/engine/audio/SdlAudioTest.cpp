/*
 * Drives SdlAudio through SDL's dummy driver and checks which files it plays, what its effect ids
 * mean, how volumes combine and how music starts, pauses and ends. The fixture builds a fresh
 * world for each test: it writes sound files to a temporary folder, points the shared Files search
 * path there, records missing-file reports in a vector and opens the device last. Teardown undoes
 * the shared parts, so the next test can open the device again. Tests loop a sound when it must
 * still be playing at the check, and play a 10 ms blip when it must end by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "harness/LogCapture.h"
#include "harness/TempFolder.h"
#include "engine/audio/SdlAudio.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

using namespace stage;

namespace {

// Shifts out the lowest byte first, so the result does not depend on the byte order of the host:
// 22050 is 0x5622, and in 4 bytes it becomes 22 56 00 00.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM WAV file holding a 440 Hz tone.
std::string wavTone(double seconds) {
    constexpr uint32_t kRate = 22050;
    // The cast drops the fraction: 0.5 s gives 11025 samples, and 0.01 s gives 220 rather than
    // 220.5.
    const auto samples = static_cast<uint32_t>(seconds * kRate);
    std::string out = "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of header plus 2 per sample, so 0.5 s
    // gives 36 + 22050 = 22086. It has to agree with the data size written below.
    putLittleEndian(out, 36 + samples * 2, 4);
    out += "WAVEfmt ";
    // Length of the format block, the six fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);  // PCM
    putLittleEndian(out, 1, 2);  // mono
    putLittleEndian(out, kRate, 4);
    // Bytes per second, 22050 × 2 = 44100; then come the bytes per sample frame and the bits per
    // sample.
    putLittleEndian(out, kRate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) {
        // A peak of 8000 stays well inside the int16_t limit of 32767, so the conversion cannot
        // overflow.
        auto sample = static_cast<int16_t>(8000.0 * std::sin(2.0 * M_PI * 440.0 * i / kRate));
        putLittleEndian(out, static_cast<uint16_t>(sample), 2);
    }
    return out;
}

// A tenth of a second of tone, encoded by an MP3 encoder (8 kbit/s mono).
constexpr unsigned char kTinyMp3[] = {
    0xff, 0xe3, 0x18, 0xc4, 0x00, 0x09, 0x30, 0x02, 0xe5, 0xb9, 0x41, 0x00, 0x02, 0xfc, 0x46, 0x36,
    0xdb, 0x00, 0x01, 0xf0, 0x7c, 0x1f, 0x3f, 0x10, 0x02, 0x00, 0x87, 0xeb, 0x07, 0xc1, 0xf3, 0xee,
    0x28, 0x08, 0x7f, 0x28, 0x18, 0xa3, 0xcf, 0xf2, 0x8e, 0xd0, 0x1f, 0xe5, 0x1d, 0xc3, 0xfc, 0xa7,
    0xbf, 0xa1, 0x12, 0x40, 0x00, 0x04, 0xd1, 0x16, 0x19, 0x62, 0x67, 0xfc, 0x73, 0x45, 0x6a, 0x39,
    0x42, 0xb6, 0xff, 0x0b, 0x3c, 0x29, 0x10, 0x3b, 0xff, 0xe3, 0x18, 0xc4, 0x16, 0x12, 0x51, 0x42,
    0xa4, 0x31, 0x94, 0x50, 0x00, 0x86, 0x00, 0xc7, 0x84, 0x93, 0x80, 0x77, 0x49, 0x08, 0xd2, 0x43,
    0xc0, 0xe7, 0x43, 0x13, 0xf8, 0x49, 0x01, 0x90, 0x28, 0x8a, 0xc2, 0x28, 0x45, 0x7f, 0xf8, 0xc4,
    0x44, 0x88, 0x92, 0x21, 0xf0, 0xf8, 0xd1, 0xef, 0xff, 0xf8, 0xf4, 0xe0, 0x68, 0x4a, 0x12, 0x06,
    0xbf, 0xf1, 0x28, 0x48, 0x1a, 0x12, 0x9d, 0x06, 0x95, 0xe5, 0x7b, 0x7c, 0x94, 0xcb, 0x66, 0xa5,
    0xff, 0xe3, 0x18, 0xc4, 0x07, 0x0e, 0x59, 0x0a, 0xb0, 0x01, 0x99, 0x40, 0x00, 0x3f, 0xff, 0xf4,
    0xf6, 0xf7, 0x1b, 0x96, 0xc7, 0x9f, 0x58, 0xaf, 0xff, 0xfc, 0xfb, 0xfe, 0x6f, 0xf4, 0xc1, 0x19,
    0x90, 0x80, 0x33, 0x20, 0x72, 0xd6, 0xeb, 0xff, 0xd8, 0x38, 0x32, 0x12, 0x80, 0x48, 0x4e, 0x0e,
    0x8b, 0x59, 0x3f, 0xff, 0x09, 0x50, 0x9e, 0x8d, 0x64, 0xb1, 0x56, 0x7f, 0xce, 0x95, 0xb5, 0x6a,
    0x4c, 0x41, 0x4d, 0x45, 0x33, 0x2e, 0x31, 0x30, 0xff, 0xe3, 0x18, 0xc4, 0x08, 0x00, 0x00, 0x03,
    0x48, 0x01, 0xc0, 0x00, 0x00, 0x30, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa,
    0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa,
    0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa,
    0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa, 0xaa,
};

// The dummy driver mixes in real time on its own thread; this waits for a sound to end, not a timing.
template <class Condition>
bool eventually(Condition condition) {
    // The steady clock ignores changes to the system time. If the condition has not held within 10
    // s the result is false, so a sound that hangs fails the test instead of blocking the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The members are destroyed in reverse order, so the folder outlives the log capture and the audio
// object declared after it.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before SdlAudio is created, because SDL reads this variable when its audio
        // starts. The final 1 replaces a value already set in the environment, so no sound card is
        // needed.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder.write("loop tone.wav", wavTone(0.5));
        folder.write("Wakwup blip.wav", wavTone(0.01));
        folder.write("shapmoo rub.mp3", wavTone(0.5));  // WAV inside, MP3 by name
        // The length is passed explicitly because the MP3 bytes contain zeros; built from the
        // pointer alone, the string would end at the fifth byte.
        folder.write("tiny.mp3", std::string(reinterpret_cast<const char*>(kTinyMp3), sizeof kTinyMp3));
        folder.write("MP3 named.ogg", std::string(reinterpret_cast<const char*>(kTinyMp3), sizeof kTinyMp3));
        // Has the RIFF and WAVE tags in their usual places but no valid chunk after them, so a
        // look at the tags alone would accept it.
        folder.write("broken.wav", "RIFF....WAVEnot a real header at all");
        Files::instance().setSearchPaths({folder.path()});
        // The callback captures this fixture, so it must be removed before the fixture goes away;
        // TearDown does that with the number kept here.
        missingSink = Log::addMissingSink(
            [this](const std::string& kind, const std::string& file, const std::string&) { missing.push_back(kind + ":" + file); });
        audio = std::make_unique<SdlAudio>();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may use the
        // device without checking it again.
        ASSERT_TRUE(audio->isOpen());
    }
    void TearDown() override {
        // Closes the device first, while the sink and the search path are still in place. The next
        // test could not open its own device while this one was held.
        audio.reset();
        Log::removeSink(missingSink);
        // Files is one instance shared by the whole process; without this, later tests would go on
        // searching a folder that belonged to this one.
        Files::instance().setSearchPaths({});
    }

    test::TempFolder folder;
    test::LogCapture quiet{"assets"};
    int missingSink = 0;
    // One entry per report, kind and file joined by a colon and in order of arrival, such as
    // "sound:broken.wav".
    std::vector<std::string> missing;
    std::unique_ptr<SdlAudio> audio;
};

}  // namespace

// Each playable file goes through both the effect and the music call. Looping matters here: the
// tiny MP3 lasts a tenth of a second and could otherwise end before the check.
TEST_F(SdlAudioTest, PlaysByContentAndRefusesWhatItCannotDecode) {
    for (const char* name : {"shapmoo rub.mp3", "tiny.mp3", "MP3 named.ogg"}) {
        SCOPED_TRACE(name);
        unsigned id = audio->playEffect(name, true);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(audio->isEffectPlaying(id));
        audio->playBackgroundMusic(name, true);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    }

    EXPECT_EQ(audio->playEffect("broken.wav"), 0u);
    // The second attempt is refused as well but must not be reported again: the exact list below
    // holds broken.wav once, and has no entry for the empty name.
    EXPECT_EQ(audio->playEffect("broken.wav"), 0u);
    EXPECT_EQ(audio->playEffect("absent.wav"), 0u);
    EXPECT_EQ(audio->playEffect(""), 0u);
    EXPECT_EQ(missing, (std::vector<std::string>{"sound:broken.wav", "sound:absent.wav"}));

    // The last track of the loop above is still playing here, so the next check also shows that a
    // failed start does not leave the old music running. The file is reported once more because
    // its kind is now music.
    audio->playBackgroundMusic("broken.wav", true);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(missing.back(), "music:broken.wav");
}

// An id stands for one playback, not for a channel, so an old id must have no effect on whatever
// plays there later.
TEST_F(SdlAudioTest, StaleIdsNeverStopTheSoundNowOnTheirChannel) {
    // Stopped by the game, then its channel reused.
    unsigned first = audio->playEffect("loop tone.wav", true);
    audio->stopEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    unsigned second = audio->playEffect("loop tone.wav", true);
    audio->stopEffect(first);
    // 0 is what a refused playEffect returns, so callers may pass it on to stopEffect and nothing
    // must happen.
    audio->stopEffect(0);
    EXPECT_TRUE(audio->isEffectPlaying(second));
    audio->stopEffect(second);

    // Finished by itself (the mixer's callback frees the channel), then its channel reused.
    unsigned blip = audio->playEffect("Wakwup blip.wav");
    // Fatal, because waiting for a sound that never started would prove nothing about one that
    // ends by itself.
    ASSERT_NE(blip, 0u);
    ASSERT_TRUE(eventually([&] { return !audio->isEffectPlaying(blip); }));
    unsigned third = audio->playEffect("loop tone.wav", true);
    audio->stopEffect(blip);
    EXPECT_TRUE(audio->isEffectPlaying(third));
    // Ids keep rising even when a channel is used again, which is what lets an old id be told from
    // a new one.
    EXPECT_GT(third, blip);
}

TEST_F(SdlAudioTest, SixtyFourEffectsAtOnceAndVolumeReachesPlayingOnes) {
    std::vector<unsigned> ids;
    // Takes up every channel. The sounds loop so that none ends and frees a channel before the
    // refusal below is checked.
    for (int i = 0; i < SdlAudio::kChannels; ++i) ids.push_back(audio->playEffect("loop tone.wav", true, 1.0f, 0.0f, 0.5f));
    for (unsigned id : ids) EXPECT_TRUE(audio->isEffectPlaying(id));
    {
        // Opened only now and closed with the block, so the count covers the single refused call:
        // it returns 0 and logs one line.
        test::LogCapture full("audio");
        EXPECT_EQ(audio->playEffect("loop tone.wav"), 0u);
        EXPECT_EQ(full.count(), 1u);
    }

    EXPECT_NEAR(audio->effectVolume(ids.front()), 0.5f, 0.01f);
    // The overall volume multiplies each effect's own and reaches sounds already playing: 0.5 ×
    // 0.5 = 0.25, checked on the first and the last channel.
    audio->setEffectsVolume(0.5f);
    EXPECT_NEAR(audio->effectVolume(ids.front()), 0.25f, 0.01f);
    EXPECT_NEAR(audio->effectVolume(ids.back()), 0.25f, 0.01f);

    audio->pauseAllEffects();
    // A paused effect still counts as playing and keeps its id; paused music, in contrast, reports
    // that it is not playing.
    EXPECT_TRUE(audio->isEffectPlaying(ids.front()));
    audio->resumeAllEffects();
    audio->stopAllEffects();
    for (unsigned id : ids) EXPECT_FALSE(audio->isEffectPlaying(id));
    unsigned later = audio->playEffect("loop tone.wav", true);
    // The overall volume outlasts stopAllEffects: an effect started without a volume of its own
    // comes out at 0.5.
    EXPECT_NEAR(audio->effectVolume(later), 0.5f, 0.01f);
}

TEST_F(SdlAudioTest, MusicKeepsPlayingPausesAndEnds) {
    audio->setBackgroundMusicVolume(0.25f);
    audio->playBackgroundMusic("loop tone.wav", true);
    // Asks for the same track again while it plays; the music must still be on afterwards.
    audio->playBackgroundMusic("loop tone.wav", true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The volume was set before any track was loaded and must survive play, pause and stop. 0.25
    // is exact in binary, so plain equality works.
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.25f);

    audio->playBackgroundMusic("Wakwup blip.wav", false);
    EXPECT_TRUE(eventually([&] { return !audio->isBackgroundMusicPlaying(); }));
}

TEST_F(SdlAudioTest, OnlyOneDeviceIsOpenAtATime) {
    test::LogCapture log("audio");
    // The fixture already holds the device, so this second object fails to open but must still
    // accept calls, answering 0.
    SdlAudio second;
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(second.playEffect("loop tone.wav"), 0u);
    // One line in total for the failed opening and the refused effect together, so repeated calls
    // on a closed device do not flood the log.
    EXPECT_EQ(log.count(), 1u);
}
