/*
 * Builds a scene holding one empty layer and boots the harness with it.
 */
#include "UiTest.h"

#include "engine/scene/Scene.h"

namespace stage::test {

void UiTest::SetUp() {
    Harness::SetUp();
    layer = Layer::create();
    Scene* scene = Scene::create();
    scene->addChild(layer);
    boot(scene);
}

}  // namespace stage::test
