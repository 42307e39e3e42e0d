// One frame of the program, the same in a window and headless: the replay's input for this moment,
// the director's tick, the replay's screenshots from what was drawn, then the buffer swap. The trace
// gets the game time of each step. Drawing only for shots, a frame no shot needs reaches the
// renderer whole but leaves the screen as it was.
#pragma once

#include "host/CommandLine.h"

namespace stage {
class GlWindow;
}

namespace host {

class ReplayPlayer;
class TraceWriter;

class FrameDriver {
public:
    // Each may be nullptr.
    FrameDriver(stage::GlWindow* window, ReplayPlayer* player, TraceWriter* trace, DrawMode draw = DrawMode::Every)
        : window_(window), player_(player), trace_(trace), draw_(draw) {}

    // `last`: the run ends after this frame, so its picture is the one left on the screen.
    void frame(float dt, bool last = false);
    // Game seconds so far.
    double now() const;

private:
    stage::GlWindow* window_ = nullptr;
    ReplayPlayer* player_ = nullptr;
    TraceWriter* trace_ = nullptr;
    DrawMode draw_ = DrawMode::Every;
};

}  // namespace host
