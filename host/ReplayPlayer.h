// Plays a parsed replay into the running game, frame by frame, on the frame thread. Commands run in
// file order, each once its time has come and the one before has let go: a tap holds the touch for
// one frame, a drag for its frames, a wait-scene until the scene's layer class shows. `+S` counts
// from the moment the previous command started (after a wait-scene: from when the scene appeared).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "host/ReplayScript.h"

namespace host {

class TouchInput;
class TraceWriter;

class ReplayPlayer {
public:
    static constexpr double kWaitSceneTimeout = 60.0;

    // shotsDir empty: a shot line is an error when it comes. trace may be nullptr; it gets a `callback`
    // event for each host line, at the frame the game runs the callback.
    ReplayPlayer(std::vector<ReplayCommand> commands, std::string fileName, TouchInput& input, std::string shotsDir,
                 TraceWriter* trace = nullptr);

    // Runs what is due at game time `now`; call before each frame.
    void beforeFrame(double now);
    // Saves the screenshots asked for this frame from what was just drawn; call before it is shown.
    void afterDraw();
    // A screenshot is to be saved from this frame's drawing (asked for by beforeFrame).
    bool shotDue() const { return !pendingShots_.empty(); }

    // Every command done, every screenshot saved.
    bool finished() const;
    bool failed() const { return !error_.empty(); }
    // "FILE:LINE: what went wrong", naming the command.
    const std::string& error() const { return error_; }
    // Where the script stands, for a run that ends before it: "line 7 (wait-scene Home_View)".
    std::string position() const;

private:
    enum class Hold { None, Tap, Drag, WaitScene };

    const ReplayCommand& current() const { return commands_[next_]; }
    double dueTime(const ReplayCommand& command) const;
    // Starts the current command; false when it holds on to later frames.
    bool start(const ReplayCommand& command, double now);
    // Moves a held command on by a frame; true once it let go.
    bool carryOn(double now);
    void startTap(const stage::Vec2& point);
    void startTapOn(const ReplayCommand& command);
    void callHost(const ReplayCommand& command);
    void lifeCycle(bool background);
    void takeShot(const ReplayCommand& command);
    void fail(const ReplayCommand& command, const std::string& message);
    void letGo(double now);

    std::vector<ReplayCommand> commands_;
    std::string fileName_;
    TouchInput& input_;
    std::string shotsDir_;
    TraceWriter* trace_ = nullptr;

    std::size_t next_ = 0;
    double base_ = 0.0;     // what +S counts from
    double readyAt_ = 0.0;  // when the last held command let go
    Hold hold_ = Hold::None;
    stage::Vec2 from_, to_;
    int frame_ = 0;
    int frames_ = 0;
    double waitingSince_ = 0.0;
    std::vector<const ReplayCommand*> pendingShots_;
    std::string error_;
};

}  // namespace host
