/*
 * Runs two scenes side by side for a set time, then reports to the director. The outgoing scene
 * must be set before onEnter, which tells it that it is leaving and enters the incoming one;
 * update then advances the progress until finish. After handOver the transition holds neither
 * scene, and its own exit and cleanup no longer reach them.
 */
#include "engine/runtime/TransitionScene.h"

#include <algorithm>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Factory.h"

namespace stage {

namespace {
// Float frame times: a 1 s transition ends on the 60th frame of 1/60 s.
constexpr double kEndSlack = 1e-6;
}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    return createInitialised<TransitionScene>(
        [&](TransitionScene& transition) { return transition.initWithDuration(duration, incoming); });
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!incoming || incoming == this || !Scene::init()) return false;
    in_ = incoming;
    duration_ = std::max(0.0f, duration);
    return true;
}

void TransitionScene::setOutgoing(Scene* outgoing, bool push) {
    out_ = outgoing;
    push_ = push;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (out_) out_->onExitTransitionDidStart();
    in_->onEnter();
    // After the incoming scene's own onEnter, which may have switched touches on.
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    elapsed_ += dt;
    // A zero duration is done on the first update, which also keeps the division below away from
    // zero.
    bool done = duration_ <= 0.0f || elapsed_ + kEndSlack >= duration_;
    onProgress(done ? 1.0f : static_cast<float>(elapsed_ / duration_));
    if (done) finish();
}

void TransitionScene::onProgress(float) {}

void TransitionScene::finish() {
    if (finished_) return;
    // Set before the director is called, so a second finish, from a subclass or a later update,
    // does nothing.
    finished_ = true;
    Director::getInstance()->finishTransition(this);
}

void TransitionScene::handOver() {
    finished_ = true;
    handedOver_ = true;
    // Calls the base versions by name: the overrides here would also exit and clean up the two
    // scenes.
    Scene::onExitTransitionDidStart();
    Scene::onExit();
    Scene::cleanup();
    in_.reset();
    out_.reset();
}

void TransitionScene::onExit() {
    Scene::onExit();
    // Torn down before handing over: both scenes were on stage and leave with it.
    if (handedOver_) return;
    // A scene that has already stopped is skipped, so it does not exit twice.
    if (in_ && in_->isRunning()) in_->onExit();
    if (out_ && out_->isRunning()) out_->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (handedOver_) return;
    if (in_) in_->cleanup();
    // A pushed transition leaves the outgoing scene below for later use, so it keeps its state.
    if (out_ && !push_) out_->cleanup();
}

void TransitionScene::showScenes(bool outgoing, bool incoming) {
    showOut_ = outgoing;
    showIn_ = incoming;
}

void TransitionScene::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Whichever is visited second covers the other, and each keeps its own show flag in either
    // order.
    Scene* first = inOnTop_ ? out_.get() : in_.get();
    Scene* second = inOnTop_ ? in_.get() : out_.get();
    bool showFirst = inOnTop_ ? showOut_ : showIn_;
    bool showSecond = inOnTop_ ? showIn_ : showOut_;
    if (first && showFirst) first->visit(renderer, nodeToWorld);
    if (second && showSecond) second->visit(renderer, nodeToWorld);
}

}  // namespace stage
