// The first scene of every run: the splash picture for one second, then the home menu.
#pragma once

#include "engine/scene/Layer.h"

namespace stage {
class Scene;
class Sprite;
}  // namespace stage

namespace game {

class SplashScreen : public stage::Layer {
public:
    static SplashScreen* create();
    static stage::Scene* createScene();

    bool init() override;
    // Replaces the splash with the home menu, without a transition.
    void RunMyScene(float dt);

private:
    stage::Sprite* picture_ = nullptr;
};

}  // namespace game
