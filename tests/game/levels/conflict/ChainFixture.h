// The fight and ambulance chain on stage with the stand-in pack: each scene booted on its own, where
// its nodes are found, and what a child does in it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "TrackNames.h"
#include "harness/LevelFixture.h"

namespace game::test {

class ChainFixture : public LevelFixture {
protected:
    static constexpr int kTrack = 1;

    // The scene made now, on stage at once; `born` is the frame it was made in.
    template <class Scene>
    Scene* bootChainScene() {
        born = now();
        return bootLevel<Scene>();
    }

    stage::SkeletonNode* skeleton(const std::string& json) const {
        return dynamic_cast<stage::SkeletonNode*>(findByFile(json));
    }
    static std::string playing(const stage::SkeletonNode* skeleton, int track = kTrack) {
        return playingOn(skeleton, track);
    }
    static std::string queued(const stage::SkeletonNode* skeleton, int track = kTrack) {
        return queuedOn(skeleton, track);
    }
    stage::Node* pauseButton() const { return findByFile("Setting_Level.png"); }

    // Seconds from the boot to the frame given.
    float secondsAt(int frame) const { return static_cast<float>(frame - born) / kFramesPerSecond; }
    // Runs on to `seconds` after the boot.
    void runToTime(float seconds) { runTo(born, seconds); }

    // A sound file the pack lacks, put where the game looks for files.
    void addSoundFile(const std::string& name) {
        stage::Files::instance().addSearchPath(writablePath());
        std::ofstream(writablePath() + "/" + name) << "sound";
        stage::Files::instance().purgeCache();
    }

    int born = 0;
};

// Every line and sound of the chain in order, from the talk to the level-complete popup, which stops
// them all as it comes.
inline const std::vector<std::string>& chainSounds() {
    static const std::vector<std::string> sounds = {
        "Hey Lisa.mp3",
        "Hey.mp3",
        "You look upset.mp3",
        "John, classmates are teasing me.mp3",
        "How dare they_.mp3",
        "Its totally uncool. I am not gonna leave them.mp3",
        "Somebody teased Lisa and John is really annoyed.mp3",
        "Hey! How dare you teased Lisa.mp3",
        "Whats your problem dude_.mp3",
        "Stop fighting with them John.mp3",
        "John, Why did you do that_.mp3",
        "Look at your condition John.mp3",
        "You could have ignored them, fighting is not a solution.mp3",
        "You are badly injured John. Let me call the ambulance.mp3",
        "Call 911.mp3",
        "dial number pad.mp3",
        "dial number pad.mp3",
        "dial number pad.mp3",
        "dial number pad.mp3",
        "phone ring.mp3",
        "ambulance entry.mp3",
        "Ambulance has arrived.mp3",
        "stretcher in out.mp3",
        "door open.mp3",
        "John dont worry, you will be fine.mp3",
        kStopAll,
        "welldone.mp3",
    };
    return sounds;
}

}  // namespace game::test
