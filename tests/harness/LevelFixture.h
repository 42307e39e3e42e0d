// A level on stage as start-up leaves the game (the tall layout on, every folder's levels in the
// registry), with a timeline of the sound effects it asks for, each with the frame it was asked for
// in, and waits for the scene or the node a test looks for. Frames count from SetUp.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/scene/Node.h"
#include "harness/GameFixture.h"

namespace game::test {

// Stands in the timeline where every effect was stopped at once.
inline constexpr const char* kStopAll = "<stop all>";

class LevelFixture : public GameFixture {
protected:
    static constexpr float kFramesPerSecond = 60.0f;

    struct Played {
        std::string file;
        int frame = 0;
        unsigned id = 0;
    };

    void SetUp() override;

    // The scene the factory makes, on stage at once; the running layer as the level class.
    template <class Level>
    Level* bootLevel() {
        boot(Level::createScene());
        return level<Level>();
    }
    template <class Level>
    Level* level() const {
        return dynamic_cast<Level*>(runningLayer());
    }
    // A child of the running layer of the class (a popup, an overlay), or nullptr.
    template <class T>
    T* layerChild() const {
        if (stage::Node* layer = runningLayer())
            for (stage::Node* child : layer->getChildren())
                if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }

    // The timeline: every effect asked for and every stop of all, from SetUp on. A mark is its size.
    const std::vector<Played>& timeline() const { return timeline_; }
    std::vector<Played> plays(const std::string& file, std::size_t from = 0) const;
    // Every play of any of the files (a scene's reminder lines, say), in order.
    std::vector<Played> playsOfAny(std::span<const char* const> files, std::size_t from = 0) const;
    int timesPlayed(const std::string& file) const { return static_cast<int>(plays(file).size()); }
    // The frame of the first request, or -1.
    int frameOf(const std::string& file) const;
    // The last play of the file after the mark, or nullptr.
    const Played* lastPlay(const std::string& file, std::size_t from = 0) const;
    // The files in order after the mark, kStopAll among them.
    std::vector<std::string> filesPlayed(std::size_t from = 0) const;
    bool stopped(unsigned id) const;
    // Whether the first play of the file comes straight after stops that include the id.
    bool stopsBefore(const std::string& file, unsigned id) const;
    // Frame by frame until the file has been asked for `count` times; false past the limit.
    bool runUntilPlayed(const std::string& file, float limit, int count = 1);

    int now() const { return frame_; }
    static int framesIn(float seconds) { return static_cast<int>(seconds * kFramesPerSecond + 0.5f); }
    // Runs on to `seconds` after the frame given.
    void runTo(int fromFrame, float seconds);

    // Frame by frame until the condition holds: the seconds it took, or -1 past the limit.
    float waitFor(const std::function<bool()>& condition, float limit);
    // Until the running scene, no longer in a transition, holds a layer of the class.
    template <class Layer>
    Layer* waitForScene(float limit) {
        waitFor([&] { return !dynamic_cast<stage::TransitionScene*>(runningScene()) && level<Layer>(); }, limit);
        return level<Layer>();
    }
    // Until a node of the class stands anywhere in the running scene.
    template <class T>
    T* waitForNode(float limit) {
        waitFor([&] { return findFirst<T>() != nullptr; }, limit);
        return findFirst<T>();
    }

    // The centre of the node's box on screen (a skeleton's box is its pose's), and a tap there.
    static stage::Vec2 boxOnScreen(const stage::Node* node);
    void tapBox(const stage::Node* node) { tap(boxOnScreen(node)); }

    void onFrame() override;

private:
    int frame_ = 0;
    std::size_t seen_ = 0;
    std::vector<Played> timeline_;
};

}  // namespace game::test
