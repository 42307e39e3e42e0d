/*
 * Drives the frame and owns the scene stack, whose last entry is the running scene. Scene requests
 * are queued in pending_ and applied near the start of a tick, so a scene is not swapped out in
 * the middle of its own timers, actions or drawing; only the first scene is entered directly. A
 * transition sits on the stack like a scene until finishTransition() puts its incoming scene in
 * the same slot. Touches and keys bypass the tick and are dispatched as they arrive.
 */
#include "engine/runtime/Director.h"

#include <algorithm>

#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/scene/Scene.h"

namespace stage {

namespace {
TransitionScene* asTransition(Scene* scene) { return dynamic_cast<TransitionScene*>(scene); }
}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during process exit may still ask for the managers.
    static Director* director = new Director();
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<NullRenderer>()) {}

Director::~Director() = default;

void Director::tick(float dt) {
    // A negative dt counts as 0 and a 2 second stall as 0.1, so elapsed_ can fall behind the wall
    // clock.
    deltaTime_ = std::clamp(dt, 0.0f, kMaxFrameTime);
    ++totalFrames_;
    elapsed_ += deltaTime_;
    // Tasks run before scene changes, so a change asked for by a task takes effect in this same
    // tick, while one asked for by a timer waits for the next.
    scheduler_->runPostedTasks();
    applyPendingScenes();
    if (!paused_) {
        scheduler_->update(deltaTime_);
        actionManager_->update(deltaTime_);
    }
    draw();
    // Draining last keeps objects autoreleased during the frame alive through drawing. A scene
    // still waiting in pending_ survives because the queue retains it.
    AutoreleasePool::current().drain();
}

// The frame begins and ends even with no scene, so the screen is still cleared.
void Director::draw() {
    renderer_->beginFrame(getWinSize(), clearColor_);
    if (Scene* scene = getRunningScene()) scene->visit(*renderer_, AffineTransform::IDENTITY);
    renderer_->endFrame();
}

// --- Window and design frame ---

void Director::setFrameSize(float width, float height) { frameSize_ = Size(width, height); }

void Director::setDesignResolutionSize(float width, float height) {
    // An unusable size leaves the previous design size in force.
    if (width <= 0.0f || height <= 0.0f) return;
    designSize_ = Size(width, height);
    designSet_ = true;
}

Size Director::getWinSize() const { return designSet_ ? designSize_ : frameSize_; }

Vec2 Director::viewScale() const {
    Size win = getWinSize();
    if (win.width <= 0.0f || win.height <= 0.0f) return {1.0f, 1.0f};
    return {frameSize_.width / win.width, frameSize_.height / win.height};
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    Vec2 scale = viewScale();
    // With a 768×1024 design in a 384×512 window the scale is 0.5, so view point (96, 128) becomes
    // (192, 1024 - 256) = (192, 768); convertToUI() turns it back.
    return {viewPoint.x / scale.x, getWinSize().height - viewPoint.y / scale.y};
}

Vec2 Director::convertToUI(const Vec2& designPoint) const {
    Vec2 scale = viewScale();
    return {designPoint.x * scale.x, (getWinSize().height - designPoint.y) * scale.y};
}

// --- Scenes ---

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    // On the stack before it is entered, so a runWithScene() call from inside onEnter() queues a
    // replacement instead of entering a second scene here.
    stack_.emplace_back(scene);
    enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // Two replacements in one frame: only the last is shown.
    if (!pending_.empty() && pending_.back().op == SceneOp::Replace)
        pending_.back().scene = scene;
    else
        pending_.push_back({SceneOp::Replace, scene});
}

void Director::pushScene(Scene* scene) {
    if (scene) pending_.push_back({SceneOp::Push, scene});
}

// Whether a scene lies below is checked when the pop is applied, since a push queued earlier may
// still add one.
void Director::popScene() { pending_.push_back({SceneOp::Pop, nullptr}); }

void Director::applyPendingScenes() {
    while (!pending_.empty()) {
        std::vector<PendingScene> batch;
        // Hooks and scene callbacks may queue more changes while these are applied. Swapping keeps
        // this iteration valid, and the outer loop picks the new ones up in the same tick.
        batch.swap(pending_);
        for (PendingScene& change : batch) {
            // Done before each change, not once per batch, because the change before may have
            // started a transition.
            settleTransition();
            switch (change.op) {
                case SceneOp::Replace: applyReplace(change.scene.get()); break;
                case SceneOp::Push: applyPush(change.scene.get()); break;
                case SceneOp::Pop: applyPop(); break;
            }
        }
    }
}

void Director::settleTransition() {
    if (TransitionScene* transition = asTransition(getRunningScene())) transition->finish();
}

void Director::enterScene(Scene* scene) {
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
    // A transition is not reported; finishTransition() notifies once its incoming scene is in
    // place.
    if (!asTransition(scene)) notifySceneChanged();
}

void Director::applyReplace(Scene* scene) {
    // The stack may hold the last reference, and the slot is overwritten below, so this one keeps
    // the outgoing scene alive until the switch is done.
    RefPtr<Scene> outgoing = getRunningScene();
    if (outgoing && outgoing.get() == scene) return;
    dropCoveredScenes();
    // Just before the switch, so the frame drawn next shows whatever the hook set.
    if (outgoing && replaceHook_) replaceHook_(scene);
    if (TransitionScene* transition = asTransition(scene)) {
        // The outgoing scene gets no exit calls here, as it still takes part in the transition;
        // finishTransition() exits it and, because of the false, cleans it up.
        transition->setOutgoing(outgoing.get(), false);
        if (stack_.empty())
            stack_.emplace_back(scene);
        else
            stack_.back() = scene;
        enterScene(scene);
        return;
    }
    if (outgoing) {
        // The old scene is exited and cleaned up before the new one enters, so the two are never
        // on stage together without a transition.
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
        stack_.back() = scene;
    } else {
        stack_.emplace_back(scene);
    }
    enterScene(scene);
}

void Director::dropCoveredScenes() {
    // Suspended since they were covered, they have left the stage already: only their actions, timers
    // and listeners are left to go.
    while (stack_.size() > 1) {
        RefPtr<Scene> covered = stack_.front();
        // Leaves the stack before cleanup(), so code run from there no longer counts it; the local
        // reference keeps it alive meanwhile.
        stack_.erase(stack_.begin());
        covered->cleanup();
    }
}

void Director::applyPush(Scene* scene) {
    Scene* covered = getRunningScene();
    if (TransitionScene* transition = asTransition(scene)) {
        // The true marks a push: finishTransition() will exit the covered scene but not clean it
        // up, so popScene() can enter it again.
        transition->setOutgoing(covered, true);
    } else if (covered) {
        covered->onExitTransitionDidStart();
        covered->onExit();
    }
    stack_.emplace_back(scene);
    enterScene(scene);
}

void Director::applyPop() {
    // The last scene cannot be popped, which also keeps stack_.back() below valid.
    if (stack_.size() < 2) {
        Log::warning("director", "popScene with no scene below; ignored");
        return;
    }
    RefPtr<Scene> top = stack_.back();
    // Removed first, so during its exit calls getRunningScene() already returns the scene
    // underneath.
    stack_.pop_back();
    top->onExitTransitionDidStart();
    top->onExit();
    top->cleanup();
    enterScene(stack_.back().get());
}

void Director::finishTransition(TransitionScene* transition) {
    // Ignores a late or repeated call: once handed over, the transition is no longer on top.
    if (!transition || getRunningScene() != transition) return;
    // Replacing the stack slot may drop the last other reference to the transition, which is still
    // needed for handOver().
    RefPtr<TransitionScene> keep(transition);
    RefPtr<Scene> incoming = transition->getInScene();
    RefPtr<Scene> outgoing = transition->getOutScene();
    bool pushed = transition->isPush();
    // The transition hands over by replacing itself with the incoming scene.
    if (incoming && replaceHook_) replaceHook_(incoming.get());
    stack_.back() = incoming;
    transition->handOver();
    if (outgoing) {
        outgoing->onExit();
        if (!pushed) outgoing->cleanup();
    }
    // No onEnter() here, only the notice that the transition is over.
    if (incoming) incoming->onEnterTransitionDidFinish();
    eventDispatcher_->setEnabled(true);
    notifySceneChanged();
}

void Director::notifySceneChanged() {
    if (sceneObserver_) sceneObserver_(getRunningScene());
}

// --- Services and input ---

void Director::setRenderer(std::unique_ptr<Renderer> renderer) {
    // With the constructor and reset() also installing a null renderer, renderer_ is never null
    // and draw() needs no check.
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

void Director::handleTouchBegan(int id, const Vec2& viewPoint) {
    // Converted with the sizes in force on arrival, so listeners work in design coordinates, y up.
    eventDispatcher_->dispatchTouch(EventDispatcher::TouchPhase::Began, id, convertToGL(viewPoint));
}

void Director::handleTouchMoved(int id, const Vec2& viewPoint) {
    eventDispatcher_->dispatchTouch(EventDispatcher::TouchPhase::Moved, id, convertToGL(viewPoint));
}

void Director::handleTouchEnded(int id, const Vec2& viewPoint) {
    eventDispatcher_->dispatchTouch(EventDispatcher::TouchPhase::Ended, id, convertToGL(viewPoint));
}

void Director::handleTouchCancelled(int id, const Vec2& viewPoint) {
    eventDispatcher_->dispatchTouch(EventDispatcher::TouchPhase::Cancelled, id, convertToGL(viewPoint));
}

void Director::handleKeyPressed(KeyCode key) { eventDispatcher_->dispatchKey(key, true); }

void Director::handleKeyReleased(KeyCode key) { eventDispatcher_->dispatchKey(key, false); }

// --- Reset ---

void Director::reset() {
    // Dropped before the scenes are torn down, so no queued change outlives the stack it was meant
    // for.
    pending_.clear();
    while (!stack_.empty()) {
        RefPtr<Scene> scene = stack_.back();
        stack_.pop_back();
        // Covered scenes were already exited when they were covered; exiting them again would
        // unbalance their enter and exit calls.
        if (scene->isRunning()) {
            scene->onExitTransitionDidStart();
            scene->onExit();
        }
        scene->cleanup();
    }
    // Follows the scene teardown, so timers or tasks added by exit callbacks are removed as well.
    scheduler_->unscheduleAll();
    scheduler_->clearPostedTasks();
    actionManager_->removeAllActions();
    eventDispatcher_->reset();
    renderer_ = std::make_unique<NullRenderer>();
    replaceHook_ = {};
    sceneObserver_ = {};
    frameSize_ = Size(kDefaultDesignWidth, kDefaultDesignHeight);
    designSize_ = Size();
    designSet_ = false;
    clearColor_ = Color4F::BLACK;
    paused_ = false;
    ended_ = false;
    displayStats_ = false;
    animationInterval_ = 1.0 / 60.0;
    totalFrames_ = 0;
    elapsed_ = 0.0;
    deltaTime_ = 0.0f;
    // Comes last to release what the teardown above autoreleased.
    AutoreleasePool::current().drainAll();
}

}  // namespace stage
