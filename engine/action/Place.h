// Puts a node at a point at once.
#pragma once

#include "engine/action/InstantAction.h"
#include "engine/base/Math.h"

namespace stage {

class Place : public InstantAction {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);

    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 position_;
};

}  // namespace stage
