/*
 * Steps through a list of timed commands with one cursor, next_, and one hold state for a command
 * that spans frames. Before a frame, beforeFrame first carries on the held command, then starts
 * commands until one is not yet due, holds or fails. Touches and the back key go to TouchInput,
 * life cycle changes to the Application, and host callbacks to the native table. Screenshots are
 * merely queued at that point; afterDraw saves them once the frame has been drawn. The first error
 * stops the script for good.
 */
#include "host/ReplayPlayer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/TransitionScene.h"
#include "host/ClassName.h"
#include "host/NativeCallbackTable.h"
#include "host/Screenshot.h"
#include "host/TapTarget.h"
#include "host/TouchInput.h"
#include "host/TraceWriter.h"

namespace host {

namespace {

using Kind = ReplayCommand::Kind;

constexpr double kFrame = 1.0 / 60.0;
// Game time is a sum of float frame times; a command due "at 1.0" must not wait a frame for 1e-7.
constexpr double kTimeSlack = 1e-4;

// Reads two neighbouring numbers starting at first: a drag has its start at 0 and its end at 2.
// The parser has already enforced the count, so at() does not throw for parsed commands.
stage::Vec2 point(const ReplayCommand& command, size_t first = 0) {
    return {command.numbers.at(first), command.numbers.at(first + 1)};
}

// The class of the running scene's layer, or "" while a transition runs.
std::string runningLayerClass() {
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    if (!running || dynamic_cast<stage::TransitionScene*>(running)) return {};
    return sceneLayerClass(*running);
}

}  // namespace

ReplayPlayer::ReplayPlayer(std::vector<ReplayCommand> commands, std::string fileName, TouchInput& input,
                           std::string shotsDir, TraceWriter* trace)
    : commands_(std::move(commands)),
      fileName_(std::move(fileName)),
      input_(input),
      shotsDir_(std::move(shotsDir)),
      trace_(trace) {}

double ReplayPlayer::dueTime(const ReplayCommand& command) const {
    return command.relative ? base_ + command.time : command.time;
}

void ReplayPlayer::beforeFrame(double now) {
    if (failed()) return;
    // A held command still sits at next_, so the cursor moves when it lets go. The loop below then
    // runs in the same frame: of two taps due together, the second goes down in the frame where
    // the first goes up.
    if (hold_ != Hold::None) {
        if (!carryOn(now)) return;
        ++next_;
    }
    while (next_ < commands_.size() && !failed()) {
        const ReplayCommand& command = current();
        double due = dueTime(command);
        if (now + kTimeSlack < due) return;
        // Counts from the due time and not from now, so frame rounding does not add up: a command
        // due at 1.005 but run at 1.017 puts a following +1 at 2.005. If a held command let go
        // later than the due time, that moment is used instead.
        base_ = std::max(due, readyAt_);
        if (!start(command, now)) {
            // A wait-scene may already be met; the others hold until a later frame.
            if (hold_ != Hold::WaitScene || !carryOn(now)) return;
        }
        ++next_;
    }
}

bool ReplayPlayer::start(const ReplayCommand& command, double now) {
    switch (command.kind) {
        case Kind::Tap: startTap(point(command)); return false;
        // A found node leaves a tap on hold, hence false. A failed search holds nothing and
        // returns true, and the caller's loop then ends on failed().
        case Kind::TapOn: startTapOn(command); return failed();
        case Kind::Down: input_.designTouch(TouchPhase::Down, point(command)); return true;
        case Kind::Move: input_.designTouch(TouchPhase::Move, point(command)); return true;
        case Kind::Up: input_.designTouch(TouchPhase::Up, point(command)); return true;
        case Kind::Drag:
            from_ = point(command, 0);
            to_ = point(command, 2);
            // Seconds become frames at 60 per second: 0.5 gives 30. The minimum of 1 lets a drag
            // of zero seconds still move, and keeps carryOn from dividing by zero.
            frames_ = std::max(1, static_cast<int>(std::lround(command.numbers.at(4) / kFrame)));
            frame_ = 0;
            hold_ = Hold::Drag;
            input_.designTouch(TouchPhase::Down, from_);
            return false;
        case Kind::Back:
            input_.backPressed();
            input_.backReleased();
            return true;
        case Kind::Background: lifeCycle(true); return true;
        case Kind::Foreground: lifeCycle(false); return true;
        case Kind::Shot:
            // The pointer stays valid because commands_ is not changed after construction.
            // Commands due in the same frame after the shot still run before the drawing.
            if (shotsDir_.empty()) fail(command, "shot needs --shots DIR");
            else pendingShots_.push_back(&command);
            return true;
        case Kind::WaitScene:
            hold_ = Hold::WaitScene;
            waitingSince_ = now;
            return false;
        case Kind::Host: callHost(command); return true;
    }
    return true;
}

bool ReplayPlayer::carryOn(double now) {
    switch (hold_) {
        case Hold::Tap:
            input_.designTouch(TouchPhase::Up, from_);
            break;
        case Hold::Drag:
            ++frame_;
            // For 3 frames the touch moves to 1/3, 2/3 and 3/3 of the way. The last move lands on
            // to_, and the release follows in the same frame.
            input_.designTouch(TouchPhase::Move, from_.lerp(to_, static_cast<float>(frame_) / static_cast<float>(frames_)));
            if (frame_ < frames_) return false;
            input_.designTouch(TouchPhase::Up, to_);
            break;
        case Hold::WaitScene:
            // During a transition the class reads as empty, so a named scene counts as shown once
            // its transition is over.
            if (runningLayerClass() != current().name) {
                if (now - waitingSince_ >= kWaitSceneTimeout) {
                    std::string shown = runningLayerClass();
                    fail(current(), "wait-scene " + current().name + ": not shown within 60 game seconds (showing " +
                                        (shown.empty() ? std::string("a transition") : shown) + ")");
                }
                return false;
            }
            // Later +S times count from the moment the scene appeared.
            base_ = now;
            break;
        case Hold::None: break;
    }
    letGo(now);
    return true;
}

void ReplayPlayer::letGo(double now) {
    hold_ = Hold::None;
    readyAt_ = now;
}

// Shared by tap and tapon. from_ keeps the point, because the release comes a frame later and must
// land in the same place.
void ReplayPlayer::startTap(const stage::Vec2& at) {
    from_ = at;
    hold_ = Hold::Tap;
    input_.designTouch(TouchPhase::Down, at);
}

void ReplayPlayer::startTapOn(const ReplayCommand& command) {
    std::size_t matches = 0;
    // matches tells two failures apart: zero means that no visible node fits the name, while a
    // positive count means that the index asked for is beyond the nodes found.
    auto target = findTapTarget(sceneOnScreen(), command.name, command.index, matches);
    if (target) {
        startTap(target->centre);
        return;
    }
    if (matches == 0)
        fail(command, "tapon \"" + command.name + "\": no visible node is drawn from it");
    else
        fail(command, "tapon \"" + command.name + "\" " + std::to_string(command.index) + ": only " +
                          std::to_string(matches) + " visible node" + (matches == 1 ? " is" : "s are") +
                          " drawn from it");
}

// As the phone's host app does: from a thread of its own. The callback only posts to the frame
// thread, so joining here keeps the order of the lines without blocking on the game. The trace's
// event is posted just before it, so it shows at the frame the game runs the callback, ahead of
// what the callback does.
void ReplayPlayer::callHost(const ReplayCommand& command) {
    const NativeCallback* callback = findNativeCallback(command.name);
    if (!callback) {
        fail(command, "unknown host callback \"" + command.name + "\"");
        return;
    }
    // Capturing command by reference is fine because the thread is joined before this method
    // returns. The posted event runs later, so it carries its own copies of the name and
    // arguments.
    std::thread caller([this, callback, &command] {
        if (trace_)
            stage::Director::getInstance()->getScheduler()->runOnFrameThread(
                [trace = trace_, name = command.name, args = command.args] {
                    trace->event("callback", {{"name", name}, {"args", args}});
                });
        callback->invoke(command.args);
    });
    caller.join();
}

void ReplayPlayer::lifeCycle(bool background) {
    stage::Application* app = stage::Application::instance();
    // With no Application the command does nothing and still counts as done.
    if (!app) return;
    if (background) app->applicationDidEnterBackground();
    else app->applicationWillEnterForeground();
}

void ReplayPlayer::afterDraw() {
    // The first failed shot ends the loop, and the queue is emptied either way so that shotDue()
    // turns false.
    for (const ReplayCommand* command : pendingShots_) {
        takeShot(*command);
        if (failed()) break;
    }
    pendingShots_.clear();
}

void ReplayPlayer::takeShot(const ReplayCommand& command) {
    std::string name = command.name;
    // The length test comes first because size() - 4 would wrap around for a shorter name. "home"
    // becomes "home.png", while "home.png" stays as it is.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) name += ".png";
    std::string path = (std::filesystem::path(shotsDir_) / name).string();
    std::string problem = saveScreenshot(*stage::Director::getInstance()->getRenderer(), path);
    if (!problem.empty()) fail(command, "shot " + command.name + ": " + problem);
}

void ReplayPlayer::fail(const ReplayCommand& command, const std::string& message) {
    // Keeps the first error, so a later one cannot hide the cause.
    if (error_.empty()) error_ = fileName_ + ":" + std::to_string(command.line) + ": " + message;
}

bool ReplayPlayer::finished() const {
    return !failed() && next_ >= commands_.size() && hold_ == Hold::None && pendingShots_.empty();
}

// A held command has not moved next_ yet, so the text names the one being waited for.
std::string ReplayPlayer::position() const {
    if (next_ >= commands_.size()) return "the end";
    const ReplayCommand& command = current();
    std::string text = "line " + std::to_string(command.line) + " (" + replayKindName(command.kind);
    if (!command.name.empty()) text += " " + command.name;
    return text + ")";
}

}  // namespace host
