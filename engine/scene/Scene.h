// The root of what the director shows. Like a layer it is placed by its lower-left corner, covers the
// window and scales about its anchor (the game squashes scenes about their bottom centre).
#pragma once

#include "engine/scene/Node.h"

namespace stage {

class Scene : public Node {
public:
    static Scene* create();
    // A scene that the game marks as running physics; the engine only keeps the flag.
    static Scene* createWithPhysics();

    bool init() override;
    bool initWithPhysics();
    bool isPhysicsScene() const { return physics_; }

private:
    bool physics_ = false;
};

}  // namespace stage
