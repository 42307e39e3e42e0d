// One frame of the program, the same in a window and headless: the replay's input for this moment,
// the director's tick, the replay's screenshots from what was drawn, then the buffer swap. The trace
// gets the game time of each step.
#pragma once

namespace stage {
class GlWindow;
}

namespace host {

class ReplayPlayer;
class TraceWriter;

class FrameDriver {
public:
    // Each may be nullptr.
    FrameDriver(stage::GlWindow* window, ReplayPlayer* player, TraceWriter* trace)
        : window_(window), player_(player), trace_(trace) {}

    void frame(float dt);
    // Game seconds so far.
    double now() const;

private:
    stage::GlWindow* window_ = nullptr;
    ReplayPlayer* player_ = nullptr;
    TraceWriter* trace_ = nullptr;
};

}  // namespace host
