// The test fixture every scene and game test starts from: the director on the null renderer, the
// recording audio, an in-memory settings store, a temporary writable folder, a seeded random source
// and the 768 × 1024 design frame. Input is given in design-frame points; time in 1/60 s frames.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "harness/TempFolder.h"

namespace stage {
class Layer;
class RecordingAudio;
class Scene;
}  // namespace stage

namespace stage::test {

class Harness : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr uint64_t kSeed = 20240601;
    static constexpr float kDesignWidth = 768.0f;
    static constexpr float kDesignHeight = 1024.0f;

protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the scene at once (the director's first scene) and returns it.
    Scene* boot(Scene* scene);
    // One frame per 1/60 s, rounded to whole frames (at least one for any positive time).
    void advance(float seconds);
    void step(int frames = 1);

    // Touch 0 in design-frame points. tap is down, one frame, up.
    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    void tap(float x, float y);
    void tap(const Vec2& point) { tap(point.x, point.y); }
    // Down at the start, one move per frame along the line, up at the end.
    void drag(float x1, float y1, float x2, float y2, float seconds);
    // The back key, pressed and released.
    void back();
    // Taps the centre of the node's box on screen; false for nullptr.
    bool tapOn(const Node* node);
    // The centre of the node's box on screen, in the design frame.
    static Vec2 screenCentre(const Node* node);

    Scene* runningScene() const;
    // The running scene's first child that is a layer.
    Layer* runningLayer() const;

    // Queries over the running scene (or the given root), in drawing order, back to front.
    template <class T>
    std::vector<T*> findAll(Node* root = nullptr) const {
        std::vector<T*> found;
        walk(root, [&](Node* node) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        });
        return found;
    }
    template <class T>
    T* findFirst(Node* root = nullptr) const {
        std::vector<T*> found = findAll<T>(root);
        return found.empty() ? nullptr : found.front();
    }
    Node* findByTag(int tag, Node* root = nullptr) const;
    Node* findByName(const std::string& name, Node* root = nullptr) const;
    // Nodes showing the picture (or skeleton) file, as the game named it.
    std::vector<Node*> findAllByFile(const std::string& file, Node* root = nullptr) const;
    Node* findByFile(const std::string& file, Node* root = nullptr) const;

    RecordingAudio& audio() const { return *audio_; }
    const std::string& writablePath() const { return writableFolder_->path(); }

    // Called after every frame step() runs, taps and drags included.
    virtual void onFrame() {}

private:
    void walk(Node* root, const std::function<void(Node*)>& visitor) const;

    RecordingAudio* audio_ = nullptr;  // owned by Audio
    std::optional<TempFolder> writableFolder_;
};

}  // namespace stage::test
