// Background music and sound effects. The public calls are the same for every backend: they check the
// name, find the file through Files (a missing one is logged once and plays nothing), hand out effect
// ids and tell the observer; a backend only makes the sound. Call from the frame thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioCall.h"

namespace stage {

class Audio {
public:
    using Observer = std::function<void(const AudioCall&)>;

    Audio() = default;
    virtual ~Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The backend the game plays through; a silent one until the program or the harness sets another.
    static Audio& instance();
    // nullptr puts back the silent backend.
    static void setInstance(std::unique_ptr<Audio> audio);
    // Sees every call on any backend; a PlayEffect call carries the id it returned.
    static void setObserver(Observer observer);

    // Playing the track that is already playing (or paused) keeps it going, without a restart.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;  // false while paused
    // 0 to 1; kept across tracks.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    const std::string& backgroundMusicFile() const { return musicFile_; }

    // Returns a new id, larger than any before it in this process, or 0 when nothing plays (empty
    // name, missing or unreadable file). Pan -1 (left) to 1 (right); gain 0 to 1.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    // 0, an unknown id or one that has finished: nothing happens, whatever plays now.
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    // 0 to 1; applies to the effects playing now and later.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    bool isEffectPlaying(unsigned id) const;  // true while paused
    void preloadEffect(const std::string& file);

protected:
    struct Effect {
        unsigned id = 0;
        std::string file;  // the game's name
        std::string path;  // where Files found it
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    // What a backend does. Volumes arrive clamped to [0, 1]; files resolved.
    virtual bool startMusic(const std::string& file, const std::string& path, bool loop) = 0;
    virtual void haltMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // A track is loaded and has not ended; paused counts.
    virtual bool musicActive() const = 0;
    virtual void applyMusicVolume(float volume) = 0;

    // Effects volume is the backend's to multiply in (getEffectsVolume()).
    virtual bool startEffect(const Effect& effect) = 0;
    virtual void haltEffect(unsigned id) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    virtual void haltEffects() = 0;
    virtual bool effectActive(unsigned id) const = 0;
    virtual void applyEffectsVolume(float volume) = 0;
    virtual void loadEffect(const std::string& file, const std::string& path) = 0;

    // Every public call ends here; the recording backend keeps them.
    virtual void called(const AudioCall&) {}

private:
    void tell(const AudioCall& call);

    std::string musicFile_;
    bool musicPaused_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace stage
