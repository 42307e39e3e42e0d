// The press of a button that leaves the scene (a Next that opens the next scene or the level-complete
// popup): the tap sound, the scene's touches and back key off so that nothing answers meanwhile, the
// button dipping to 0.9 and back in 0.4 s, then the step it leads to.
#pragma once

#include <functional>

namespace stage {
class Node;
class Scene;
class Sequence;
}  // namespace stage

namespace game {

class LevelScene;

void pressLeavingButton(LevelScene* scene, stage::Node* button, std::function<void()> then);

// The dip alone, for the button to run: to 0.9 and back to 1 in 0.2 s each way, then `then`.
stage::Sequence* pressDip(std::function<void()> then);

// The running scene replaced by `next` through the round fade of `seconds`.
void roundFadeTo(stage::Scene* next, float seconds);

}  // namespace game
