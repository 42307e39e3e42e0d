#include "host/TapTarget.h"

#include <vector>

#include "engine/runtime/Director.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/scene/Node.h"

namespace host {

namespace {

bool visibleOnScreen(const stage::Node& node) {
    for (const stage::Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

}  // namespace

stage::Scene* sceneOnScreen() {
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<stage::TransitionScene*>(running)) return transition->getInScene();
    return running;
}

// The box in the parent's space (a skeleton's comes from its pose) through the parent's transform to
// the screen; for a plain node its centre is that of the content rectangle under node-to-world.
stage::Vec2 screenCentre(const stage::Node& node) {
    stage::Rect box = node.getBoundingBox();
    const stage::Node* parent = node.getParent();
    return parent ? parent->getNodeToWorldTransform().apply(box).center() : box.center();
}

std::optional<TapTarget> findTapTarget(stage::Node* root, const std::string& file, int index, std::size_t& matches) {
    std::vector<stage::Node*> found;
    if (root)
        root->forEachInDrawOrder([&](stage::Node* node) {
            if (node->getSourceFileName() == file && visibleOnScreen(*node)) found.push_back(node);
        });
    matches = found.size();
    if (found.empty() || static_cast<std::size_t>(index) > found.size()) return std::nullopt;
    stage::Node* node = index == 0 ? found.back() : found[static_cast<std::size_t>(index) - 1];
    return TapTarget{screenCentre(*node)};
}

}  // namespace host
