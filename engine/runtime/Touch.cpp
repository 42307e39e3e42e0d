/*
 * Keeps a touch's current, previous and starting positions in two parallel sets; begin must come
 * before the first moveTo, or the start stays unset.
 */
#include "engine/runtime/Touch.h"

namespace stage {

void Touch::begin(int id, const Vec2& location, const Vec2& locationInView) {
    id_ = id;
    location_ = previous_ = start_ = location;
    locationInView_ = previousInView_ = startInView_ = locationInView;
}

void Touch::moveTo(const Vec2& location, const Vec2& locationInView) {
    previous_ = location_;
    previousInView_ = locationInView_;
    location_ = location;
    locationInView_ = locationInView;
}

}  // namespace stage
