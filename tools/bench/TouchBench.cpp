// One touch (began, moved, ended) routed through 200 scene-graph listeners, none of them claiming
// but the one at the back, so every listener is asked.
#include <benchmark/benchmark.h>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

using namespace stage;

constexpr int kListeners = 200;

void BM_OneTouchThrough200Listeners(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // Ten layers of twenty nodes, at mixed z, as a busy screen has them.
    EventDispatcher* dispatcher = director->getEventDispatcher();
    long asked = 0;
    for (int l = 0; l < 10; ++l) {
        Layer* layer = Layer::create();
        scene->addChild(layer, l % 3);
        for (int n = 0; n < kListeners / 10; ++n) {
            Node* node = Sprite::create();
            layer->addChild(node, (n * 7) % 5);
            auto* listener = EventListenerTouchOneByOne::create();
            bool claims = l == 0 && n == 0;
            listener->onTouchBegan = [&asked, claims](Touch*, Event*) {
                ++asked;
                return claims;
            };
            listener->onTouchMoved = [](Touch*, Event*) {};
            listener->onTouchEnded = [](Touch*, Event*) {};
            dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        }
    }
    for (auto _ : state) {
        dispatcher->dispatchTouch(EventDispatcher::TouchPhase::Began, 0, {100, 100});
        dispatcher->dispatchTouch(EventDispatcher::TouchPhase::Moved, 0, {110, 110});
        dispatcher->dispatchTouch(EventDispatcher::TouchPhase::Ended, 0, {110, 110});
    }
    benchmark::DoNotOptimize(asked);
    director->reset();
}
BENCHMARK(BM_OneTouchThrough200Listeners);

}  // namespace

BENCHMARK_MAIN();
