// A loading screen: two looping frame animations and a title whose bar fills in 1.5 s, then, at
// 1.8 s, the level select. Nothing in the game's flow shows it; testers reach it by its class name.
#pragma once

#include "engine/scene/Layer.h"

namespace stage {
class ProgressTimer;
class Scene;
class Sprite;
}  // namespace stage

namespace game {

class LoadingScreen : public stage::Layer {
public:
    static LoadingScreen* create();
    static stage::Scene* createScene();

    bool init() override;
    // The level select replaces this screen at once, without a transition.
    void Redirect();

    stage::ProgressTimer* getProgressBar() const { return progressBar_; }

private:
    stage::ProgressTimer* progressBar_ = nullptr;  // on the title, kept by the tree
};

}  // namespace game
