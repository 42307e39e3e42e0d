// A new game scene (bottom-centre anchor, banner band) holding one new layer of the class, at z 0;
// the scene stays empty when the layer's creation routine fails.
#pragma once

#include "engine/scene/Scene.h"
#include "game/core/SceneRatio.h"

namespace game {

template <class LayerClass>
stage::Scene* sceneWith() {
    stage::Scene* scene = newGameScene();
    if (!scene) return nullptr;
    if (LayerClass* layer = LayerClass::create()) scene->addChild(layer, 0);
    return scene;
}

}  // namespace game
