// Makes a node invisible (it keeps its place and its box).
#pragma once

#include "engine/action/InstantAction.h"

namespace stage {

class Hide : public InstantAction {
public:
    static Hide* create();
    bool init() { return true; }

    void update(float t) override;
    Hide* clone() const override;
    InstantAction* reverse() const override;
};

}  // namespace stage
