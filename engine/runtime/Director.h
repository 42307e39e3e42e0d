// Runs the frames: posted tasks, pending scene changes, timers, actions and drawing, one tick at a
// time on the frame thread. Owns the scene stack, the scheduler, the action manager, the event
// dispatcher and the renderer, and knows the window and the design frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/runtime/EventListenerKeyboard.h"

namespace stage {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TransitionScene;

class Director {
public:
    // Longest frame a tick accepts: longer ones (a pause, a stall) count as this much, so timers
    // do not jump.
    static constexpr float kMaxFrameTime = 0.1f;
    static constexpr float kDefaultDesignWidth = 768.0f;
    static constexpr float kDefaultDesignHeight = 1024.0f;

    // The one director; it lives for the whole process.
    static Director* getInstance();

    // One frame of dt seconds (clamped to [0, kMaxFrameTime]): posted tasks, the scene change asked
    // for during the last frame, then (unless paused) timers and actions, then drawing through the
    // renderer, then the autorelease pool drains.
    void tick(float dt);

    // --- Window and design frame. The design frame is stretched to the window (exact fit).
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height);
    // The design size once set, the window size before.
    Size getWinSize() const;
    Size winSize() const { return getWinSize(); }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    // View (window pixels, y down) to design frame (y up), and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& designPoint) const;

    // --- Scenes. runWithScene shows the first scene at once; the other changes take effect at the
    // start of the next frame. A pushed scene suspends the one below (no timers, actions or touches)
    // until popScene brings it back; a replacement drops the covered scenes with the top one, so
    // nothing a push left below outlives it.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const;
    std::size_t getSceneCount() const { return stack_.size(); }
    // Called as a replacement takes effect, just before the switch, while the outgoing scene is still
    // the running one: with the scene replacing it (a transition itself), and again with a
    // transition's incoming scene when the transition hands over to it. Not for the first scene.
    void setSceneReplaceHook(std::function<void(Scene* incoming)> hook) { replaceHook_ = std::move(hook); }
    // Called whenever a scene (not a transition) becomes the running scene.
    void setSceneChangedObserver(std::function<void(Scene* running)> observer) { sceneObserver_ = std::move(observer); }
    // A transition calls this when it is done: the incoming scene takes its place.
    void finishTransition(TransitionScene* transition);

    // --- Pause: timers and actions stop; posted tasks, scene changes, input and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // --- Services.
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    // nullptr puts back a null renderer.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return renderer_.get(); }
    void setClearColor(const Color4F& color) { clearColor_ = color; }

    // --- Input from the host, in view coordinates (window pixels, y down).
    void handleTouchBegan(int id, const Vec2& viewPoint);
    void handleTouchMoved(int id, const Vec2& viewPoint);
    void handleTouchEnded(int id, const Vec2& viewPoint);
    void handleTouchCancelled(int id, const Vec2& viewPoint);
    void handleKeyPressed(KeyCode key);
    void handleKeyReleased(KeyCode key);

    // --- Frame pace and statistics. The host paces frames; these are kept for the game's calls.
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    // Game seconds: the sum of the clamped frame times, paused frames included.
    double getElapsedTime() const { return elapsed_; }
    float getDeltaTime() const { return deltaTime_; }

    // Asks the program to stop; the host reads hasEnded().
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // Tears everything down (scenes, timers, actions, listeners, posted tasks, hooks) and restores
    // the defaults, so the next test starts afresh.
    void reset();

private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    enum class SceneOp { Replace, Push, Pop };
    struct PendingScene {
        SceneOp op = SceneOp::Replace;
        RefPtr<Scene> scene;
    };

    void applyPendingScenes();
    void applyReplace(Scene* scene);
    void applyPush(Scene* scene);
    void dropCoveredScenes();
    void applyPop();
    void enterScene(Scene* scene);
    // A transition still running when another change comes is finished at once.
    void settleTransition();
    void notifySceneChanged();
    void draw();
    Vec2 viewScale() const;

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<Renderer> renderer_;

    std::vector<RefPtr<Scene>> stack_;
    std::vector<PendingScene> pending_;
    std::function<void(Scene*)> replaceHook_;
    std::function<void(Scene*)> sceneObserver_;

    Size frameSize_{kDefaultDesignWidth, kDefaultDesignHeight};
    Size designSize_;
    bool designSet_ = false;
    Color4F clearColor_ = Color4F::BLACK;

    bool paused_ = false;
    bool ended_ = false;
    bool displayStats_ = false;
    double animationInterval_ = 1.0 / 60.0;
    uint64_t totalFrames_ = 0;
    double elapsed_ = 0.0;
    float deltaTime_ = 0.0f;
};

}  // namespace stage
