// The two ways a run goes on after start-up: a window in real time until it is closed, or headless
// in fixed 1/60 s frames until --until, the replay's end or 10 game seconds; either stops early when
// asked to (runShouldStop).
#pragma once

namespace stage {
class GlWindow;
}

namespace host {

struct Options;
class FrameDriver;
class ReplayPlayer;
class TouchInput;
class TraceWriter;

struct RunContext {
    const Options& options;
    FrameDriver& driver;
    TouchInput& input;
    ReplayPlayer* player = nullptr;
    stage::GlWindow* window = nullptr;
    TraceWriter* trace = nullptr;
};

inline constexpr float kHeadlessFrame = 1.0f / 60.0f;
inline constexpr double kDefaultHeadlessSeconds = 10.0;

// A stop signal came, or the trace can no longer be written: the loops end before the next frame.
bool runShouldStop(const RunContext& run);

void runHeadless(RunContext& run);
void runWindow(RunContext& run);
// The director's frame and the renderer's drawable take the window's current sizes.
void fitDirectorToWindow(const stage::GlWindow& window);

}  // namespace host
