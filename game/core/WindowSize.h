// The window size as the director reports it now (the design size once it is set), read afresh on
// every call because tests and the host may change the window between scenes.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Director.h"

namespace game {

inline stage::Size windowSize() { return stage::Director::getInstance()->getWinSize(); }

// Where full-window pictures stand.
inline stage::Vec2 windowCentre() {
    stage::Size window = windowSize();
    return {window.width / 2.0f, window.height / 2.0f};
}

}  // namespace game
