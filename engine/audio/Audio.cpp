/*
 * Puts shared rules in front of a replaceable backend: a public command builds an AudioCall,
 * reports it through tell, then updates the shared state and calls the backend's virtual methods.
 * playEffect reports last instead, because its call carries the id. Music is tracked by file name
 * and a paused flag, so a repeated request can be recognised. The backend and the observer are
 * process-wide, and the observer stays when the backend is replaced.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/SilentAudio.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage {

namespace {

// Starts out with a silent backend on first use, and setInstance swaps nullptr for one, so
// instance() can dereference without a check.
std::unique_ptr<Audio>& current() {
    static std::unique_ptr<Audio> audio = std::make_unique<SilentAudio>();
    return audio;
}

Audio::Observer& observer() {
    static Audio::Observer o;
    return o;
}

// Process-wide, so an id from a backend that was replaced never names a sound of the next one.
std::atomic<unsigned> lastEffectId{0};

// NaN is tested first because comparisons with it are false and std::clamp would hand it through.
// 1.5 becomes 1, -0.2 becomes 0.
float unitRange(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

AudioCall callOf(AudioCall::Op op) {
    AudioCall call;
    call.op = op;
    return call;
}

AudioCall volumeCall(AudioCall::Op op, float volume) {
    AudioCall call = callOf(op);
    call.volume = volume;
    return call;
}

// The resolved path, or "" after logging the file as missing.
std::string locate(const char* kind, const std::string& file) {
    std::string path = Files::instance().fullPath(file);
    if (path.empty()) Log::missing(kind, file);
    return path;
}

}  // namespace

Audio& Audio::instance() { return *current(); }

void Audio::setInstance(std::unique_ptr<Audio> audio) {
    // The old backend is destroyed here, so a reference from instance() must not be kept across
    // this call.
    current() = audio ? std::move(audio) : std::make_unique<SilentAudio>();
}

void Audio::setObserver(Observer o) { observer() = std::move(o); }

void Audio::tell(const AudioCall& call) {
    called(call);
    // Calling an empty std::function throws, hence the test.
    if (observer()) observer()(call);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    AudioCall call = callOf(AudioCall::Op::PlayMusic);
    call.file = file;
    call.loop = loop;
    tell(call);
    // A track that has ended is no longer active, so asking for it again falls through and starts
    // it afresh.
    if (!file.empty() && file == musicFile_ && musicActive()) {
        if (musicPaused_) resumeMusic();
        musicPaused_ = false;
        return;
    }
    haltMusic();
    // Cleared before the lookup, so a missing file or a failed start leaves no name behind and
    // musicFile_ names only a track that started.
    musicFile_.clear();
    musicPaused_ = false;
    if (file.empty()) return;
    std::string path = locate("music", file);
    if (path.empty()) return;
    applyMusicVolume(musicVolume_);
    if (startMusic(file, path, loop)) musicFile_ = file;
}

void Audio::stopBackgroundMusic() {
    tell(callOf(AudioCall::Op::StopMusic));
    haltMusic();
    musicFile_.clear();
    musicPaused_ = false;
}

void Audio::pauseBackgroundMusic() {
    tell(callOf(AudioCall::Op::PauseMusic));
    // Without the active check the flag could be set with no track, and a later resume would reach
    // the backend for nothing.
    if (!musicActive() || musicPaused_) return;
    pauseMusic();
    musicPaused_ = true;
}

void Audio::resumeBackgroundMusic() {
    tell(callOf(AudioCall::Op::ResumeMusic));
    if (!musicPaused_) return;
    resumeMusic();
    musicPaused_ = false;
}

bool Audio::isBackgroundMusicPlaying() const { return !musicPaused_ && musicActive(); }

void Audio::setBackgroundMusicVolume(float volume) {
    // The observer gets the value as passed, say 1.5, while the getter and the backend get 1.
    tell(volumeCall(AudioCall::Op::MusicVolume, volume));
    musicVolume_ = unitRange(volume);
    applyMusicVolume(musicVolume_);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    AudioCall call = callOf(AudioCall::Op::PlayEffect);
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    std::string path = file.empty() ? std::string() : locate("sound", file);
    if (!path.empty()) {
        // The increment comes first, so ids begin at 1 and 0 stays free for "nothing played". A
        // failed start uses up its id.
        Effect effect{++lastEffectId, file, path, loop, pitch, pan, gain};
        if (startEffect(effect)) call.id = effect.id;
    }
    tell(call);
    return call.id;
}

void Audio::stopEffect(unsigned id) {
    AudioCall call = callOf(AudioCall::Op::StopEffect);
    call.id = id;
    tell(call);
    // playEffect returns 0 on failure; handing that back here is reported but does not reach the
    // backend.
    if (id != 0) haltEffect(id);
}

void Audio::pauseAllEffects() {
    tell(callOf(AudioCall::Op::PauseAllEffects));
    pauseEffects();
}

void Audio::resumeAllEffects() {
    tell(callOf(AudioCall::Op::ResumeAllEffects));
    resumeEffects();
}

void Audio::stopAllEffects() {
    tell(callOf(AudioCall::Op::StopAllEffects));
    haltEffects();
}

void Audio::setEffectsVolume(float volume) {
    tell(volumeCall(AudioCall::Op::EffectsVolume, volume));
    effectsVolume_ = unitRange(volume);
    applyEffectsVolume(effectsVolume_);
}

bool Audio::isEffectPlaying(unsigned id) const { return id != 0 && effectActive(id); }

void Audio::preloadEffect(const std::string& file) {
    AudioCall call = callOf(AudioCall::Op::PreloadEffect);
    call.file = file;
    tell(call);
    if (file.empty()) return;
    std::string path = locate("sound", file);
    if (!path.empty()) loadEffect(file, path);
}

}  // namespace stage
