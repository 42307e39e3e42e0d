// The one way touches and the back key reach the game, from the mouse and from the replay alike:
// through the director's view-coordinate entry points, each touch written to the trace in the design
// frame.
#pragma once

#include "engine/base/Math.h"

namespace host {

class TraceWriter;

enum class TouchPhase { Down, Move, Up };

class TouchInput {
public:
    // trace may be nullptr.
    explicit TouchInput(TraceWriter* trace) : trace_(trace) {}

    // A point in window pixels (y down), as the window reports the mouse.
    void viewTouch(TouchPhase phase, const stage::Vec2& viewPoint);
    // A point in the design frame (y up), as a replay line gives it.
    void designTouch(TouchPhase phase, const stage::Vec2& designPoint);
    void backPressed();
    void backReleased();

    static const char* phaseName(TouchPhase phase);

private:
    void dispatch(TouchPhase phase, const stage::Vec2& viewPoint, const stage::Vec2& designPoint);

    TraceWriter* trace_ = nullptr;
};

}  // namespace host
