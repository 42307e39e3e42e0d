// The hint hand's cycle that several scenes run for ever: a wait of 5 s, then three blinks (fades to
// 0, 255, 0, 255, 0, 255, 0 in 0.2, 0.3, 0.3, 0.3, 0.3, 0.3 and 0.2 s), 6.9 s in all. A hand that
// stands at full opacity shows through the wait before its first blink.
#pragma once

#include "engine/base/Math.h"

namespace stage {
class RepeatForever;
}

namespace game {

inline constexpr float kHandBlinkWait = 5.0f;
inline constexpr float kHandBlinkCycle = 6.9f;

stage::RepeatForever* handBlinkForever();
// The same, the hand jumping to `place` at the start of every cycle.
stage::RepeatForever* handBlinkForever(const stage::Vec2& place);

}  // namespace game
