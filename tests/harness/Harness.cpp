/*
 * Gives each test fresh engine services and turns its input and waiting into calls on the director
 * and its event dispatcher. SetUp must run first, because step() and audio() use the recording
 * audio it installs. Time moves only through step(), which the waits, taps and drags all go
 * through, while a lone down, move, up or back is dispatched at once without a frame. The find
 * functions share walk(), which visits the running scene or a given root in drawing order.
 */
#include "harness/Harness.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/RecordingAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/platform/Files.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture.h"

namespace stage::test {

namespace {

// Looked up on each call, so no dispatcher pointer is kept across a reset of the director.
EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

// Tests that never run a frame leave their autoreleased objects in the pool; ctest runs each test
// in a process of its own, so without this every such test would end on a leak.
class DrainThePoolAtTheEnd : public ::testing::Environment {
public:
    void TearDown() override {
        // Released objects may autorelease others on their way out.
        AutoreleasePool::current().drainAll();
    }
};

// The initialiser registers the environment before main runs, and GoogleTest takes ownership of
// it, so nothing here deletes it. The variable is never read.
[[maybe_unused]] ::testing::Environment* const kDrainThePool =
    ::testing::AddGlobalTestEnvironment(new DrainThePoolAtTheEnd);

}  // namespace

void Harness::SetUp() {
    Director* director = Director::getInstance();
    director->reset();
    director->setFrameSize(kDesignWidth, kDesignHeight);
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);

    auto audio = std::make_unique<RecordingAudio>();
    // Kept before the move below empties the unique_ptr; Audio owns the object from then on, and
    // this pointer is good only until TearDown replaces the instance.
    audio_ = audio.get();
    Audio::setInstance(std::move(audio));
    SettingsStore::setInstance(std::make_unique<SettingsStore>());

    writableFolder_.emplace("stage-harness");
    Files& files = Files::instance();
    files.setSearchPaths({STAGE_FIXTURES_DIR, STAGE_ASSET_PACK_DIR});
    files.setWritablePath(writableFolder_->path());

    // The same seed before each test makes its random draws independent of the tests that ran
    // earlier in the process.
    Random::shared().seed(kSeed);
    Log::resetMissing();
}

void Harness::TearDown() {
    // The director goes first, while this test's audio and settings are still installed for
    // anything its scenes call as they are released.
    Director::getInstance()->reset();
    TextureCache::instance().removeAllTextures();
    Node::setChildAddedObserver({});
    Audio::setInstance(nullptr);
    audio_ = nullptr;
    SettingsStore::setInstance(nullptr);
    Files::instance().setSearchPaths({});
    Log::resetMissing();
    writableFolder_.reset();
}

Scene* Harness::boot(Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    return scene;
}

// Rounds to the nearest frame: 0.35 s is 21 frames, and 0.001 s would round to 0 but still runs
// one. Zero or negative time runs none.
void Harness::advance(float seconds) {
    if (seconds <= 0.0f) return;
    step(std::max(1, static_cast<int>(std::lround(seconds / kFrame))));
}

// The order matters to onFrame(): it comes last, so an override sees the audio calls made during
// this same tick.
void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Director::getInstance()->tick(kFrame);
        audio_->advance(kFrame);
        onFrame();
    }
}

void Harness::down(float x, float y) { dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Began, 0, {x, y}); }

void Harness::move(float x, float y) { dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Moved, 0, {x, y}); }

void Harness::up(float x, float y) { dispatcher().dispatchTouch(EventDispatcher::TouchPhase::Ended, 0, {x, y}); }

// The release comes after the frame, so whatever it schedules needs a further step before it
// shows.
void Harness::tap(float x, float y) {
    down(x, y);
    step();
    up(x, y);
}

// The last move has a fraction of 1 and so lands on the end point before the release there. Over
// 0.5 s the line is cut into 30 moves, each following a frame; a time of 0 still gives one.
void Harness::drag(float x1, float y1, float x2, float y2, float seconds) {
    int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    Vec2 from{x1, y1}, to{x2, y2};
    down(x1, y1);
    for (int i = 1; i <= frames; ++i) {
        step();
        Vec2 at = from.lerp(to, static_cast<float>(i) / static_cast<float>(frames));
        move(at.x, at.y);
    }
    up(x2, y2);
}

void Harness::back() {
    dispatcher().dispatchKey(KeyCode::BACK, true);
    dispatcher().dispatchKey(KeyCode::BACK, false);
}

// The content rectangle goes through the node's whole transform, its own scale and rotation
// included, so the point follows the node as drawn. At scale 0 the box shrinks to a point.
Vec2 Harness::screenCentre(const Node* node) {
    Rect box = node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize()));
    return box.center();
}

// True means only that a touch was sent, not that the node reacted or was uncovered.
bool Harness::tapOn(const Node* node) {
    if (!node) return false;
    tap(screenCentre(node));
    return true;
}

Scene* Harness::runningScene() const { return Director::getInstance()->getRunningScene(); }

// Looks at direct children only; a layer nested deeper is not found. Gives nullptr with no scene
// running.
Layer* Harness::runningLayer() const {
    Scene* scene = runningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    return nullptr;
}

// Without a root or a running scene the visitor is never called, so the searches come back empty.
void Harness::walk(Node* root, const std::function<void(Node*)>& visitor) const {
    Node* start = root ? root : runningScene();
    if (start) start->forEachInDrawOrder(visitor);
}

// The walk cannot be cut short, so the check on found keeps the first match, the one furthest
// back, from being replaced by later ones.
Node* Harness::findByTag(int tag, Node* root) const {
    Node* found = nullptr;
    walk(root, [&](Node* node) {
        if (!found && node->getTag() == tag) found = node;
    });
    return found;
}

Node* Harness::findByName(const std::string& name, Node* root) const {
    Node* found = nullptr;
    walk(root, [&](Node* node) {
        if (!found && node->getName() == name) found = node;
    });
    return found;
}

std::vector<Node*> Harness::findAllByFile(const std::string& file, Node* root) const {
    std::vector<Node*> found;
    walk(root, [&](Node* node) {
        if (node->getSourceFileName() == file) found.push_back(node);
    });
    return found;
}

Node* Harness::findByFile(const std::string& file, Node* root) const {
    std::vector<Node*> found = findAllByFile(file, root);
    return found.empty() ? nullptr : found.front();
}

}  // namespace stage::test
