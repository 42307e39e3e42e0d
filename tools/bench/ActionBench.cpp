// One frame of actions for a tree of 1,000 nodes, each running a move/scale/fade sequence: the
// action manager alone, the director's whole tick (timers, actions, drawing on the null renderer),
// and a paused tick, which is drawing alone with no transform to rebuild.
// The hand-written loop that sets the same properties on the same nodes shows what the machine
// gives at the moment (the figures move with the load of the machine).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace stage;

namespace {

constexpr int kGroups = 10;
constexpr int kNodesPerGroup = 99;  // with the groups themselves: 1,000 nodes running actions
constexpr float kFrame = 1.0f / 60.0f;

FiniteTimeAction* moveScaleFade(int i) {
    const float d = 0.5f + 0.01f * static_cast<float>(i % 50);
    return Sequence::create(MoveBy::create(d, {10, 5}), ScaleTo::create(d, 1.5f), FadeTo::create(d, 100),
                            MoveBy::create(d, {-10, -5}), ScaleTo::create(d, 1.0f), FadeTo::create(d, 255));
}

// Builds the tree in a running scene; every node repeats its sequence so the load stays steady.
std::vector<Node*> buildStage() {
    std::vector<Node*> nodes;
    Director& director = *Director::getInstance();
    director.reset();
    Scene* scene = Scene::create();
    director.runWithScene(scene);
    int index = 0;
    for (int g = 0; g < kGroups; ++g) {
        Node* group = Node::create();
        scene->addChild(group);
        group->runAction(RepeatForever::create(moveScaleFade(index++)));
        nodes.push_back(group);
        for (int n = 0; n < kNodesPerGroup; ++n) {
            Node* node = Node::create();
            group->addChild(node);
            node->runAction(RepeatForever::create(moveScaleFade(index++)));
            nodes.push_back(node);
        }
    }
    director.tick(kFrame);  // drains the pool and starts every sequence
    return nodes;
}

void BM_ActionManagerFrame(benchmark::State& state) {
    buildStage();
    ActionManager& manager = *Director::getInstance()->getActionManager();
    for (auto _ : state) manager.update(kFrame);
    state.SetItemsProcessed(state.iterations() * kGroups * (kNodesPerGroup + 1));
    Director::getInstance()->reset();
}
BENCHMARK(BM_ActionManagerFrame)->Unit(benchmark::kMicrosecond);

void BM_DirectorTick(benchmark::State& state) {
    buildStage();
    Director& director = *Director::getInstance();
    for (auto _ : state) director.tick(kFrame);
    director.reset();
}
BENCHMARK(BM_DirectorTick)->Unit(benchmark::kMicrosecond);

void BM_PausedTick(benchmark::State& state) {
    buildStage();
    Director& director = *Director::getInstance();
    director.pause();
    for (auto _ : state) director.tick(kFrame);
    director.reset();
}
BENCHMARK(BM_PausedTick)->Unit(benchmark::kMicrosecond);

void BM_HandWrittenLoop(benchmark::State& state) {
    const std::vector<Node*> nodes = buildStage();
    float t = 0.0f;
    for (auto _ : state) {
        t += kFrame;
        for (Node* node : nodes) {
            node->setPosition(node->getPosition() + Vec2{t, t});
            node->setScale(1.0f + t);
            node->setOpacity(static_cast<uint8_t>(t));
        }
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_HandWrittenLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
