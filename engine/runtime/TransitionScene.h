// A scene that leads from the running scene to another over a duration. It holds both, switches the
// dispatcher off while it runs, draws both under its own transform and then hands over to the
// incoming scene. The incoming scene enters when the transition starts; the outgoing one exits when
// it ends. Subclasses make the picture in onProgress (hiding a scene, adding a cover, moving).
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace stage {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* incoming);
    bool initWithDuration(float duration, Scene* incoming);

    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // Whether it was pushed (the outgoing scene stays below, suspended) rather than replacing.
    bool isPush() const { return push_; }
    bool isDone() const { return finished_; }
    // Ends the transition now: the incoming scene takes over at once.
    void finish();

    // The director's side: who is leaving, and the hand-over once done.
    void setOutgoing(Scene* outgoing, bool push);
    void handOver();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    // Progress from 0 to 1, once a frame from the first frame on; the last call is exactly 1.
    virtual void onProgress(float progress);
    void showScenes(bool outgoing, bool incoming);
    void setInSceneOnTop(bool onTop) { inOnTop_ = onTop; }

private:
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    bool push_ = false;
    bool finished_ = false;
    bool handedOver_ = false;
    bool showOut_ = true;
    bool showIn_ = true;
    bool inOnTop_ = true;
};

}  // namespace stage
