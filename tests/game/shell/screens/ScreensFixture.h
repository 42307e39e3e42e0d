// The shell's screens as start-up leaves the game: the tall-screen layout, the stored ratios, the
// ratio hook; with a host that records its calls and can answer the version check, a browser that
// records the addresses, and a level registry with only the shell's screens.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudio.h"
#include "engine/platform/Application.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/TransitionScene.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/core/HostBridge.h"
#include "game/core/LevelRegistry.h"
#include "game/core/LoggingHost.h"
#include "game/core/SceneRatio.h"
#include "game/core/ScreenFit.h"
#include "game/core/demoClass.h"
#include "harness/GameFixture.h"

namespace game::test {

// Answers every method neutrally except the version check, which says what the test sets.
class RecordingHost : public HostBridge {
public:
    std::optional<HostResult> call(const HostMethod& method, const std::vector<HostArgument>& arguments) override {
        calls.push_back(LoggingHost::describe(method, arguments));
        if (method.name == "CheckInstalledAppVersion") return HostResult{newVersion};
        return LoggingHost::neutralResult(method.signature);
    }
    std::size_t count(const std::string& call) const {
        std::size_t n = 0;
        for (const std::string& made : calls) n += made == call ? 1 : 0;
        return n;
    }
    std::vector<std::string> calls;
    bool newVersion = false;
};

class ScreensTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        demoClass::setHost(host);
        stage::Application::setUrlOpener([this](const std::string& url) {
            urls.push_back(url);
            return browserOpens;
        });
        setDeviceClassGlobals(director().getFrameSize());
        storeStartRatios();
        installSceneRatio();
        audio().setBackgroundMusicVolume(0.0f);
    }
    void TearDown() override {
        stage::Application::setUrlOpener(nullptr);
        LevelRegistry::instance().clear();
        GameFixture::TearDown();
    }

    template <class LayerClass>
    LayerClass* runningAs() const {
        return dynamic_cast<LayerClass*>(runningLayer());
    }
    // Runs the scene at once, or, with a scene running already, in place of it on the next frame.
    template <class LayerClass>
    LayerClass* bootScreen(stage::Scene* scene) {
        boot(scene);
        if (runningScene() != scene) step();
        return runningAs<LayerClass>();
    }
    // The globals as a new process has them after start-up (for cases run in a loop).
    void startAfresh() {
        restoreLoadValues();
        setDeviceClassGlobals(director().getFrameSize());
        audio().setBackgroundMusicVolume(0.0f);
        audio().clearCalls();
        host->calls.clear();
    }
    // A key listener added switched off and switched on one second in; advances that second.
    void expectOnOneSecondIn(const stage::EventListenerKeyboard* listener) {
        ASSERT_NE(listener, nullptr);
        EXPECT_FALSE(listener->isEnabled());
        advance(0.95f);
        EXPECT_FALSE(listener->isEnabled());
        advance(0.1f);
        EXPECT_TRUE(listener->isEnabled());
    }
    bool inTransition() const { return dynamic_cast<stage::TransitionScene*>(runningScene()) != nullptr; }

    // Taps a point given in the node's own space.
    void tapAt(const stage::Node* space, const stage::Vec2& point) { tap(space->convertToWorldSpace(point)); }

    std::vector<std::string> effectsPlayed() const { return audio().effectFiles(); }
    std::size_t timesPlayed(const std::string& file) const {
        std::size_t n = 0;
        for (const std::string& played : effectsPlayed()) n += played == file ? 1 : 0;
        return n;
    }
    float musicVolume() const { return audio().getBackgroundMusicVolume(); }
    float effectsVolume() const { return audio().getEffectsVolume(); }

    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::vector<std::string> urls;
    bool browserOpens = true;
};

// A stand-in for a level's first scene: a game scene with a layer of this class.
class FakeLevelLayer : public stage::Layer {
public:
    static FakeLevelLayer* create() { return stage::createAutoreleased<FakeLevelLayer>(); }
    static stage::Scene* createScene() {
        stage::Scene* scene = newGameScene();
        scene->addChild(create());
        return scene;
    }
};

}  // namespace game::test
