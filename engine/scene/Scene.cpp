/*
 * Builds a node as large as the director's window, read once at init, and keeps a physics flag.
 */
#include "engine/scene/Scene.h"

#include "engine/runtime/Director.h"

namespace stage {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene* Scene::createWithPhysics() {
    Scene* scene = create();
    if (scene) scene->physics_ = true;
    return scene;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

bool Scene::initWithPhysics() {
    // Set before init runs, so the flag stays set even when init fails.
    physics_ = true;
    return init();
}

}  // namespace stage
