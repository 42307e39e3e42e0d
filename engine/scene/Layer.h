// A full-window container: placed by its lower-left corner, scaled about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace stage {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

}  // namespace stage
