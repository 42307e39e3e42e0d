// The bath's flip-books: a sprite showing its pictures one after another, once as steps of a
// sequence, or looping for ever.
#pragma once

#include <span>
#include <vector>

#include "game/levels/morning/BathScript.h"

namespace stage {
class Action;
class FiniteTimeAction;
}  // namespace stage

namespace game::bath {

// One picture change per frame, each after its own time, behind the steps already there.
void appendFrames(std::vector<stage::FiniteTimeAction*>& steps, std::span<const Frame> frames);

// The pictures, each for the frame time, as one flip-book looping for ever.
stage::Action* loopedFrames(std::span<const char* const> frames, float frameTime);

}  // namespace game::bath
