// One finger on the screen: where it is, where it was a move ago and where it went down, in the design
// frame (y up) and in the view (window pixels, y down).
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace stage {

class Touch : public Ref {
public:
    Touch() = default;

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    // Movement since the previous location.
    Vec2 getDelta() const { return location_ - previous_; }
    Vec2 getLocationInView() const { return locationInView_; }
    Vec2 getPreviousLocationInView() const { return previousInView_; }
    Vec2 getStartLocationInView() const { return startInView_; }

    // A new touch: every location is the given one.
    void begin(int id, const Vec2& location, const Vec2& locationInView);
    // The touch moved (or ended) here; the old location becomes the previous one.
    void moveTo(const Vec2& location, const Vec2& locationInView);

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
    Vec2 locationInView_, previousInView_, startInView_;
};

}  // namespace stage
