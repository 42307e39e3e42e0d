// What the program shows when the game has no first scene: a background, a picture that bobs and a
// hand that follows taps, so a run without the game still draws, moves and takes input.
#pragma once

#include "engine/scene/Layer.h"

namespace stage {
class Scene;
}

namespace host {

class DemoLayer : public stage::Layer {
public:
    static DemoLayer* create();
    bool init() override;
};

stage::Scene* makeDemoScene();

}  // namespace host
