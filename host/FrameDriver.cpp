#include "host/FrameDriver.h"


#include <algorithm>

#include "engine/platform/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "host/ReplayPlayer.h"
#include "host/TraceWriter.h"

namespace host {

double FrameDriver::now() const { return stage::Director::getInstance()->getElapsedTime(); }

void FrameDriver::frame(float dt, bool last) {
    stage::Director* director = stage::Director::getInstance();
    double start = director->getElapsedTime();
    // Input lands between frames, at the time the last frame reached; what the tick does happens
    // at the time it advances to.
    if (trace_) trace_->setTime(start);
    if (player_) player_->beforeFrame(start);
    bool drawn = draw_ == DrawMode::Every || last || (player_ && player_->shotDue());
    director->getRenderer()->setScreenDiscarded(!drawn);
    if (trace_) trace_->setTime(start + std::clamp(dt, 0.0f, stage::Director::kMaxFrameTime));
    director->tick(dt);
    if (player_) player_->afterDraw();
    if (!window_) return;
    window_->swap();
    // Nothing else paces a headless run: the driver stays at most a frame behind.
    if (window_->isHeadless()) director->getRenderer()->paceFrames();
}

}  // namespace host
