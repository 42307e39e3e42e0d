/*
 * Checks the recording backend: which calls it logs, which ids it gives out, when sounds end and
 * when music restarts. The fixture writes small files into a temporary folder, makes that folder
 * the only search path and collects reports of missing files, so a test can tell a sound that was
 * found from one that was not. Time passes only through advance(), which keeps the results exact.
 * The last test works on the shared Audio instance instead of the fixture's own backend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "harness/LogCapture.h"
#include "harness/TempFolder.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

using namespace stage;
using Op = AudioCall::Op;

namespace {

// Counts real track starts, which the call log alone cannot tell from a kept track.
class CountingAudio : public RecordingAudio {
public:
    int musicStarts = 0;

protected:
    // Counts the start and then leaves the work to the base class, so behaviour stays the same.
    bool startMusic(const std::string& file, const std::string& path, bool loop) override {
        ++musicStarts;
        return RecordingAudio::startMusic(file, path, loop);
    }
};

class RecordingAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files hold no real sound; the tests need them only to be found by name.
        for (const char* name : {"shapmoo rub.mp3", "Tap.wav", "bg music.mp3", "Other Music.ogg"})
            folder.write(name, "not really sound");
        Files::instance().setSearchPaths({folder.path()});
        // The sink captures this, so TearDown has to remove it before the fixture is gone.
        missingSink = Log::addMissingSink([this](const std::string& kind, const std::string& file, const std::string&) {
            missing.emplace_back(kind, file);
        });
    }
    void TearDown() override {
        Log::removeSink(missingSink);
        Files::instance().setSearchPaths({});
    }

    test::TempFolder folder;
    test::LogCapture quiet{"assets"};
    int missingSink = 0;
    std::vector<std::pair<std::string, std::string>> missing;
    CountingAudio audio;
};

}  // namespace

TEST_F(RecordingAudioTest, EffectIdsIncreaseAndNothingPlayedIsZero) {
    unsigned first = audio.playEffect("shapmoo rub.mp3");
    unsigned empty = audio.playEffect("");
    // Differs from the written file only in its capital S, so the lookup has to respect case. The
    // second try checks that the report is not repeated.
    unsigned absent = audio.playEffect("Shapmoo rub.mp3");
    unsigned again = audio.playEffect("Shapmoo rub.mp3");
    unsigned second = audio.playEffect("Tap.wav", true, 1.5f, -0.5f, 0.25f);
    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
    EXPECT_EQ(empty, 0u);
    EXPECT_EQ(absent, 0u);
    EXPECT_EQ(again, 0u);
    // One report per missing file, under its kind; an empty name is no missing file.
    EXPECT_EQ(missing, (std::vector<std::pair<std::string, std::string>>{{"sound", "Shapmoo rub.mp3"}}));

    // Plays that failed are logged too, which puts the last one at index 4.
    ASSERT_EQ(audio.calls().size(), 5u);
    const AudioCall& played = audio.calls()[4];
    EXPECT_EQ(played.op, Op::PlayEffect);
    EXPECT_EQ(played.file, "Tap.wav");  // the game's name, not the path
    EXPECT_EQ(played.id, second);
    EXPECT_TRUE(played.loop);
    EXPECT_EQ(played.pitch, 1.5f);
    EXPECT_EQ(played.pan, -0.5f);
    EXPECT_EQ(played.gain, 0.25f);
    EXPECT_EQ(audio.effectFiles(),
              (std::vector<std::string>{"shapmoo rub.mp3", "", "Shapmoo rub.mp3", "Shapmoo rub.mp3", "Tap.wav"}));

    // A fresh backend goes on counting: an old id never names a new sound.
    RecordingAudio next;
    EXPECT_GT(next.playEffect("Tap.wav"), second);
}

TEST_F(RecordingAudioTest, StoppingZeroOrAStaleIdLeavesOtherSoundsAlone) {
    audio.setEffectLength(0.5f);
    unsigned shortOne = audio.playEffect("Tap.wav");
    // Time equal to the length is enough to end a sound.
    audio.advance(0.5f);
    EXPECT_FALSE(audio.isEffectPlaying(shortOne));

    unsigned looping = audio.playEffect("shapmoo rub.mp3", true);
    unsigned target = audio.playEffect("Tap.wav");
    // Three ids that match no running sound: zero, one whose sound has ended and one not handed
    // out yet.
    for (unsigned stale : {0u, shortOne, target + 1000u}) audio.stopEffect(stale);
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    EXPECT_TRUE(audio.isEffectPlaying(target));

    audio.stopEffect(target);
    EXPECT_FALSE(audio.isEffectPlaying(target));
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    audio.stopEffect(target);  // twice is harmless
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    EXPECT_FALSE(audio.isEffectPlaying(0));
    // The stop that found nothing to stop is logged as well. Fields not named here keep their
    // defaults, so the comparison also shows that no others were set.
    EXPECT_EQ(audio.calls().back(), (AudioCall{.op = Op::StopEffect, .file = "", .id = target}));
}

TEST_F(RecordingAudioTest, EffectsEndByGameTimeWaitWhilePausedAndStopAll) {
    audio.setEffectLength(1.0f);
    unsigned once = audio.playEffect("Tap.wav");
    unsigned looping = audio.playEffect("Tap.wav", true);
    audio.advance(0.5f);
    audio.pauseAllEffects();
    // Five seconds would outlast the one-second sound, but paused time does not count: 0.5 before
    // the pause and twice 0.25 after it make exactly 1.0.
    audio.advance(5.0f);
    EXPECT_TRUE(audio.isEffectPlaying(once));  // paused counts as playing
    audio.resumeAllEffects();
    audio.advance(0.25f);
    EXPECT_TRUE(audio.isEffectPlaying(once));
    audio.advance(0.25f);
    EXPECT_FALSE(audio.isEffectPlaying(once));
    // A looping sound ignores the effect length and ends only when stopped.
    audio.advance(100.0f);
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(looping));
}

TEST_F(RecordingAudioTest, SameTrackKeepsPlayingAndVolumeOutlivesTracks) {
    audio.setBackgroundMusicVolume(0.3f);
    audio.playBackgroundMusic("bg music.mp3", true);
    // Asking again for the current track does not restart it, even with another loop flag; only
    // the start count shows this.
    audio.playBackgroundMusic("bg music.mp3", false);
    EXPECT_EQ(audio.musicStarts, 1);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicFile(), "bg music.mp3");

    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.playBackgroundMusic("bg music.mp3");  // resumes the paused track
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.musicStarts, 1);

    audio.playBackgroundMusic("Other Music.ogg");
    EXPECT_EQ(audio.musicStarts, 2);
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // After a stop the same file counts as a new start, unlike after a pause.
    audio.playBackgroundMusic("bg music.mp3");
    EXPECT_EQ(audio.musicStarts, 3);
    // Set before the first track, the volume has to survive three starts and a stop.
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.3f);

    // A missing track stops the old one and is reported as music.
    audio.playBackgroundMusic("gone.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicFile(), "");
    EXPECT_EQ(missing, (std::vector<std::pair<std::string, std::string>>{{"music", "gone.mp3"}}));
}

TEST_F(RecordingAudioTest, VolumesClampButCallsKeepWhatWasPassed) {
    // NAN is listed because it compares false with both limits, so a plain clamp would let it
    // through; it has to end up as 0.
    const std::pair<float, float> kVolumes[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
    for (auto [given, kept] : kVolumes) {
        audio.setBackgroundMusicVolume(given);
        audio.setEffectsVolume(given);
        EXPECT_EQ(audio.getBackgroundMusicVolume(), kept);
        EXPECT_EQ(audio.getEffectsVolume(), kept);
    }
    // Effects volume is set second in each round, so the last call belongs to the NAN pair. isnan
    // is needed since NAN does not equal itself.
    const AudioCall& last = audio.calls().back();
    EXPECT_EQ(last.op, Op::EffectsVolume);
    EXPECT_TRUE(std::isnan(last.volume));
}

TEST_F(RecordingAudioTest, ObserverSeesWhatTheBackendRecords) {
    std::vector<AudioCall> seen;
    Audio::setObserver([&seen](const AudioCall& call) { seen.push_back(call); });
    audio.playBackgroundMusic("bg music.mp3");
    unsigned id = audio.playEffect("Tap.wav");
    audio.stopEffect(id);
    audio.preloadEffect("shapmoo rub.mp3");
    audio.stopBackgroundMusic();
    // The observer is shared and holds a reference to seen, so it is cleared before that local
    // goes away.
    Audio::setObserver(nullptr);
    // Compares whole calls in order, not just their number.
    EXPECT_EQ(seen, audio.calls());
    std::vector<std::string> names;
    for (const AudioCall& call : seen) names.push_back(audioOpName(call.op));
    EXPECT_EQ(names, (std::vector<std::string>{"music", "sfx", "sfx-stop", "sfx-preload", "music-stop"}));
}

TEST_F(RecordingAudioTest, DefaultBackendIsSilentAndReplaceable) {
    // A null instance brings back the default backend.
    Audio::setInstance(nullptr);
    Audio& silent = Audio::instance();
    // Even without sound, a file that exists gets a real id and a missing one gets 0, so callers
    // can rely on the same results.
    EXPECT_NE(silent.playEffect("Tap.wav"), 0u);
    EXPECT_EQ(silent.playEffect("nothing.wav"), 0u);
    silent.stopEffect(12345);
    silent.playBackgroundMusic("bg music.mp3");
    // Music is accepted but not reported as playing.
    EXPECT_FALSE(silent.isBackgroundMusicPlaying());

    auto recording = std::make_unique<RecordingAudio>();
    // Ownership moves to Audio on the next line; the raw pointer is good only while that instance
    // stays in place.
    RecordingAudio* raw = recording.get();
    Audio::setInstance(std::move(recording));
    Audio::instance().playEffect("Tap.wav");
    EXPECT_EQ(raw->effectFiles(), std::vector<std::string>{"Tap.wav"});
    // Leaves the default backend for whichever test runs next.
    Audio::setInstance(nullptr);
}
