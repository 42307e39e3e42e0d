#include "host/TouchInput.h"

#include <cmath>

#include "engine/runtime/Director.h"
#include "host/TraceWriter.h"

namespace host {

namespace {

// The desktop has one pointer: it is always touch 0.
constexpr int kTouchId = 0;

// Thousandths of a point: a drag's in-between points stay readable.
double rounded(float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; }

}  // namespace

const char* TouchInput::phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Down: return "down";
        case TouchPhase::Move: return "move";
        case TouchPhase::Up: return "up";
    }
    return "?";
}

void TouchInput::viewTouch(TouchPhase phase, const stage::Vec2& viewPoint) {
    dispatch(phase, viewPoint, stage::Director::getInstance()->convertToGL(viewPoint));
}

void TouchInput::designTouch(TouchPhase phase, const stage::Vec2& designPoint) {
    dispatch(phase, stage::Director::getInstance()->convertToUI(designPoint), designPoint);
}

// The trace shows the design point as given, free of the round trip through the window's scale.
void TouchInput::dispatch(TouchPhase phase, const stage::Vec2& viewPoint, const stage::Vec2& designPoint) {
    stage::Director* director = stage::Director::getInstance();
    if (trace_)
        trace_->event("touch", {{"phase", phaseName(phase)}, {"x", rounded(designPoint.x)}, {"y", rounded(designPoint.y)}});
    switch (phase) {
        case TouchPhase::Down: director->handleTouchBegan(kTouchId, viewPoint); break;
        case TouchPhase::Move: director->handleTouchMoved(kTouchId, viewPoint); break;
        case TouchPhase::Up: director->handleTouchEnded(kTouchId, viewPoint); break;
    }
}

void TouchInput::backPressed() { stage::Director::getInstance()->handleKeyPressed(stage::KeyCode::BACK); }

void TouchInput::backReleased() { stage::Director::getInstance()->handleKeyReleased(stage::KeyCode::BACK); }

}  // namespace host
