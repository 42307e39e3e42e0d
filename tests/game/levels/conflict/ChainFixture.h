// The fight and ambulance chain on stage with the stand-in pack: each scene booted on its own, where
// its nodes are found, and what a child does in it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/skeleton/TrackEntry.h"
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
        stage::TrackEntry* entry = skeleton->getCurrent(track);
        return entry ? entry->getAnimationName() : std::string();
    }
    static std::string queued(const stage::SkeletonNode* skeleton, int track = kTrack) {
        stage::TrackEntry* entry = skeleton->getCurrent(track);
        return entry && entry->getNext() ? entry->getNext()->getAnimationName() : std::string();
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

}  // namespace game::test
