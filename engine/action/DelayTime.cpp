/*
 * Inherits its timing and only supplies the copies; played backwards, a wait is the same wait.
 */
#include "engine/action/DelayTime.h"

namespace stage {

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(getDuration()); }

DelayTime* DelayTime::reverse() const { return create(getDuration()); }

}  // namespace stage
