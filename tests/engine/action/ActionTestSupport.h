// A running scene to put nodes in, frame helpers, and an action that writes down how it is called.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/IntervalAction.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace stage::test {

// Logs "name start", "name t=0.5", "name stop" as the engine drives it: a game-style subclass.
class RecordingAction : public IntervalAction {
public:
    static RecordingAction* create(std::vector<std::string>* log, const std::string& name, float duration) {
        auto* action = new RecordingAction();
        action->log_ = log;
        action->name_ = name;
        if (!action->initWithDuration(duration)) {
            delete action;
            return nullptr;
        }
        action->autorelease();
        return action;
    }
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        log_->push_back(name_ + " start");
    }
    void update(float t) override {
        char text[32];
        std::snprintf(text, sizeof text, " t=%g", static_cast<double>(t));
        log_->push_back(name_ + text);
    }
    void stop() override {
        log_->push_back(name_ + " stop");
        IntervalAction::stop();
    }

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class ActionTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        director().reset();
        scene_ = Scene::create();
        director().runWithScene(scene_);
    }
    void TearDown() override { director().reset(); }

    static Director& director() { return *Director::getInstance(); }
    static ActionManager& manager() { return *director().getActionManager(); }

    // A node standing in the running scene, so its actions run.
    template <class T = Node>
    T* addNode(T* node = T::create()) {
        scene_->addChild(node);
        return node;
    }
    // Frames of the action manager alone (no timers, no drawing).
    static void frames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i) manager().update(dt);
    }
    // Runs frames until the node has no action left; returns how many it took (at most `limit`).
    static int framesUntilIdle(const Node* node, int limit, float dt = kFrame) {
        int count = 0;
        while (node->getNumberOfRunningActions() > 0 && count < limit) {
            manager().update(dt);
            ++count;
        }
        return count;
    }

    Scene* scene_ = nullptr;
    // For RecordingAction: it outlives the actions, which the tear-down stops.
    std::vector<std::string> log;
};

}  // namespace stage::test
