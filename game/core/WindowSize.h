// The window size as the director reports it now (the design size once it is set), read afresh on
// every call because tests and the host may change the window between scenes.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/Director.h"

namespace game {

inline stage::Size windowSize() { return stage::Director::getInstance()->getWinSize(); }

}  // namespace game
