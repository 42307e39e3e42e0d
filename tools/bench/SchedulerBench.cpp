// One frame of the scheduler with 1,000 keyed timers on 100 nodes, and with per-frame updates.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using namespace stage;

constexpr int kNodes = 100;
constexpr int kTimersPerNode = 10;

// A running scene with kNodes children, each with kTimersPerNode timers of mixed intervals.
Scene* buildScene(long& counter) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int n = 0; n < kNodes; ++n) {
        Node* node = Node::create();
        scene->addChild(node);
        for (int t = 0; t < kTimersPerNode; ++t)
            node->schedule([&counter](float) { ++counter; }, static_cast<float>(t) / 60.0f,
                           "timer " + std::to_string(t));
    }
    return scene;
}

void BM_SchedulerFrameWith1000Timers(benchmark::State& state) {
    long counter = 0;
    buildScene(counter);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    for (auto _ : state) scheduler->update(1.0f / 60.0f);
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * kNodes * kTimersPerNode);
    Director::getInstance()->reset();
}
BENCHMARK(BM_SchedulerFrameWith1000Timers);

// What a scene change costs the scheduler: unscheduling every timer of 100 nodes.
void BM_UnscheduleAllOf100Nodes(benchmark::State& state) {
    long counter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = buildScene(counter);
        state.ResumeTiming();
        for (Node* node : scene->getChildren()) node->unscheduleAllCallbacks();
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_UnscheduleAllOf100Nodes);

}  // namespace

BENCHMARK_MAIN();
