/*
 * Plays music and effects through SDL_mixer, with one instance at a time owning the device. The
 * constructor claims openBackend and opens the mixer; open_ then decides whether the other methods
 * reach the mixer at all. An effect is decoded once by chunkFor, gets a slot from reserveChannel
 * and then starts, and channelFinished gives the slot back when the sound ends or is halted. Slots
 * are shared with the audio thread under channelsMutex_. Music uses one handle and one byte
 * buffer, which must live and die together.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace stage {

namespace {

// The open backend, for the channel-finished callback, which carries no user pointer.
std::atomic<SdlAudio*> openBackend{nullptr};

// The clamp matters beyond loudness: Mix_Volume takes a negative value as a query and would leave
// the volume unchanged. 0.5 becomes 64 of 128.
int mixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Left and right levels for pan -1 (left only) to 1 (right only).
std::pair<Uint8, Uint8> panLevels(float pan) {
    // std::clamp lets NaN through, so NaN is turned into the centre first.
    float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    auto level = [](float f) { return static_cast<Uint8>(std::lround(255.0f * f)); };
    // The nearer side stays at full level and only the other one drops: pan 0.5 gives left 128 and
    // right 255, pan 0 gives 255 on both.
    return {level(p > 0.0f ? 1.0f - p : 1.0f), level(p < 0.0f ? 1.0f + p : 1.0f)};
}

}  // namespace

SdlAudio::SdlAudio() {
    SdlAudio* none = nullptr;
    // Claims the slot atomically, so two backends cannot both open the mixer. A loser keeps open_
    // false, and its destructor then leaves the owner's slot and device alone.
    if (!openBackend.compare_exchange_strong(none, this)) {
        Log::error("audio", "a sound device is already open; this backend stays silent");
        return;
    }
    // The destructor does nothing while open_ is false, so each failure from here on must undo the
    // earlier steps itself, the claim on openBackend included.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error("audio", "no sound: %s", SDL_GetError());
        openBackend = nullptr;
        return;
    }
    int wanted = MIX_INIT_MP3 | MIX_INIT_OGG;
    // Mix_Init returns the decoders it has ready. A missing one is only a warning, because the
    // other formats can still play.
    if ((Mix_Init(wanted) & wanted) != wanted) Log::warning("audio", "some decoders are missing: %s", Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::error("audio", "cannot open the sound device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        openBackend = nullptr;
        return;
    }
    // Gives the mixer as many channels as channels_ has entries, so one index serves both.
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(&SdlAudio::channelFinished);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // The callback is removed before the halt, so halting no longer reaches channels_. Chunks are
    // freed only once no channel plays them, and before the mixer closes. openBackend is cleared
    // last, so no other backend can open during the shutdown.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    haltMusic();
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    openBackend = nullptr;
}

void SdlAudio::channelFinished(int channel) {
    SdlAudio* self = openBackend.load();
    if (!self || channel < 0 || channel >= kChannels) return;
    std::lock_guard lock(self->channelsMutex_);
    self->channels_[static_cast<size_t>(channel)].busy = false;
}

// Mixer calls are never made under channelsMutex_: halting a channel runs channelFinished at once,
// on the calling thread.

int SdlAudio::channelOf(unsigned id) const {
    std::lock_guard lock(channelsMutex_);
    for (int i = 0; i < kChannels; ++i) {
        const Channel& channel = channels_[static_cast<size_t>(i)];
        // A finished channel keeps its old id, so the id counts only while busy is set.
        if (channel.busy && channel.id == id) return i;
    }
    return -1;
}

// Marks the channel busy before playback starts. A very short effect may finish before
// Mix_PlayChannel returns; marking it afterwards would overwrite that finish and keep the channel
// taken for good.
int SdlAudio::reserveChannel(unsigned id, float gain) {
    std::lock_guard lock(channelsMutex_);
    for (int i = 0; i < kChannels; ++i) {
        Channel& channel = channels_[static_cast<size_t>(i)];
        if (channel.busy) continue;
        channel = Channel{id, true, gain};
        return i;
    }
    return -1;
}

// For a start that failed: no sound began, so no finish callback will free the slot.
void SdlAudio::releaseChannel(int index, unsigned id) {
    std::lock_guard lock(channelsMutex_);
    Channel& channel = channels_[static_cast<size_t>(index)];
    if (channel.id == id) channel.busy = false;
}

// Returns the decoded sound for a path, reading it on first use and keeping it until the
// destructor. A failure is stored as nullptr, so a bad file is not read again at each request.
Mix_Chunk* SdlAudio::chunkFor(const std::string& file, const std::string& path) {
    auto found = chunks_.find(path);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    if (auto bytes = Files::readFile(path)) {
        SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        // The 1 makes the mixer close the source. Decoding copies the samples out, so the file
        // bytes may go at the end of this block.
        chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
        if (!chunk) Log::missing("sound", file, Mix_GetError());
    } else {
        Log::missing("sound", file, "unreadable");
    }
    chunks_.emplace(path, chunk);
    return chunk;
}

bool SdlAudio::startEffect(const Effect& effect) {
    if (!open_) return false;
    Mix_Chunk* chunk = chunkFor(effect.file, effect.path);
    if (!chunk) return false;
    if (effect.pitch != 1.0f && !pitchNoted_) {
        Log::info("audio", "pitch is not supported; effects play at their own pitch");
        pitchNoted_ = true;
    }
    // The stored gain is never negative, which leaves -1 free to mean an idle channel in
    // applyEffectsVolume.
    float gain = std::isnan(effect.gain) ? 0.0f : std::clamp(effect.gain, 0.0f, 1.0f);
    int channel = reserveChannel(effect.id, gain);
    if (channel < 0) {
        Log::warning("audio", "all %d channels busy; \"%s\" not played", kChannels, effect.file.c_str());
        return false;
    }
    auto [left, right] = panLevels(effect.pan);
    // Panning and volume are set before playback, so the first samples already have them. Gain 0.5
    // at effects volume 0.5 gives mixer volume 32.
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel, mixerVolume(gain * getEffectsVolume()));
    if (Mix_PlayChannel(channel, chunk, effect.loop ? -1 : 0) < 0) {
        Log::warning("audio", "cannot play \"%s\": %s", effect.file.c_str(), Mix_GetError());
        releaseChannel(channel, effect.id);
        return false;
    }
    return true;
}

void SdlAudio::haltEffect(unsigned id) {
    // Only the frame thread starts effects, so the channel found cannot be handed to another effect
    // before the halt; at worst it has just finished.
    int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::pauseEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::haltEffects() {
    // Each playing channel runs channelFinished as it halts, which frees its slot.
    if (open_) Mix_HaltChannel(-1);
}

bool SdlAudio::effectActive(unsigned id) const { return channelOf(id) >= 0; }

float SdlAudio::effectVolume(unsigned id) const {
    int channel = channelOf(id);
    // Passing -1 reads the volume without changing it. The result comes in steps of 1/128: 0.3 was
    // set as 38 and reads back as about 0.297.
    return channel < 0 ? 0.0f : static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

// Works from each effect's stored gain, not its current mixer volume, so effects turned down to 0
// come back at their own level. The gains are copied under the lock and applied after it is
// released.
void SdlAudio::applyEffectsVolume(float volume) {
    if (!open_) return;
    std::array<float, kChannels> gains{};
    {
        std::lock_guard lock(channelsMutex_);
        for (size_t i = 0; i < channels_.size(); ++i) gains[i] = channels_[i].busy ? channels_[i].gain : -1.0f;
    }
    for (int i = 0; i < kChannels; ++i) {
        float gain = gains[static_cast<size_t>(i)];
        if (gain >= 0.0f) Mix_Volume(i, mixerVolume(gain * volume));
    }
}

void SdlAudio::loadEffect(const std::string& file, const std::string& path) {
    if (open_) chunkFor(file, path);
}

// Expects the previous track to be halted already, since its handle and the bytes it streams from
// are replaced here.
bool SdlAudio::startMusic(const std::string& file, const std::string& path, bool loop) {
    if (!open_) return false;
    auto bytes = Files::readFile(path);
    if (!bytes) {
        Log::missing("music", file, "unreadable");
        return false;
    }
    musicBytes_ = std::move(*bytes);
    SDL_RWops* source = SDL_RWFromConstMem(musicBytes_.data(), static_cast<int>(musicBytes_.size()));
    music_ = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (!music_ || Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        Log::missing("music", file, Mix_GetError());
        // Also clears up after a partial start: a track that loaded but would not play is freed
        // along with its bytes.
        haltMusic();
        return false;
    }
    return true;
}

void SdlAudio::haltMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    // The handle goes before the bytes, because the mixer reads from them until it is freed.
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicBytes_.clear();
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

// Mix_PlayingMusic also counts a paused track, so pausing does not make the music look finished.
bool SdlAudio::musicActive() const { return music_ && Mix_PlayingMusic(); }

void SdlAudio::applyMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

}  // namespace stage
