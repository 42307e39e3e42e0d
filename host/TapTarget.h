// Finds what a replay's `tapon NAME [N]` means: among the visible nodes drawn from the file NAME (the
// node and all its ancestors visible; opacity does not count), the front-most one or the N-th back
// to front, and the centre of its box on screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace stage {
class Node;
class Scene;
}  // namespace stage

namespace host {

struct TapTarget {
    stage::Vec2 centre;  // design frame
};

// index 0: the front-most; 1 and up: counted back to front. `matches` tells how many there were.
std::optional<TapTarget> findTapTarget(stage::Node* root, const std::string& file, int index, std::size_t& matches);
// The scene on screen (during a transition: the incoming one), or nullptr.
stage::Scene* sceneOnScreen();
// The centre of the node's box on screen, every ancestor's transform applied.
stage::Vec2 screenCentre(const stage::Node& node);

}  // namespace host
