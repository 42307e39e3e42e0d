// A running scene with one full-window layer to hang kit nodes on, over the harness (null renderer,
// recording audio, the stand-in pack), with the game's globals as a fresh process has them.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/core/GameState.h"
#include "harness/Harness.h"

namespace game::test {

class KitTest : public stage::test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        restoreLoadValues();
        scene = stage::Scene::create();
        layer = stage::Layer::create();
        scene->addChild(layer);
        boot(scene);
    }

    void TearDown() override {
        Harness::TearDown();
        restoreLoadValues();
    }

    // The effects asked for so far, in order.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> files;
        for (const auto& call : audio().calls())
            if (call.op == stage::AudioCall::Op::PlayEffect) files.push_back(call.file);
        return files;
    }

    // The id the last play of the file returned; 0 when it was never played.
    unsigned lastEffectId(const std::string& file) const {
        unsigned id = 0;
        for (const auto& call : audio().calls())
            if (call.op == stage::AudioCall::Op::PlayEffect && call.file == file) id = call.id;
        return id;
    }

    bool wasStopped(unsigned id) const {
        for (const auto& call : audio().calls())
            if (call.op == stage::AudioCall::Op::StopEffect && call.id == id) return true;
        return false;
    }

    stage::Scene* scene = nullptr;
    stage::Layer* layer = nullptr;
};

}  // namespace game::test
