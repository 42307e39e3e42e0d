// The shell fixture with a test level on stage: a host that records its calls, the test level's
// sound files in the writable folder, and a level registry with only the shell's screens.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestLevel.h"
#include "engine/platform/Files.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/core/LevelRegistry.h"
#include "game/core/LoggingHost.h"
#include "game/core/ScreenFit.h"
#include "game/kit/ExitPopUp1.h"
#include "game/kit/ExitPopup.h"
#include "harness/GameFixture.h"

namespace game::test {

// Host method names in call order.
class HostCallLog : public HostBridge {
public:
    std::optional<HostResult> call(const HostMethod& method, const std::vector<HostArgument>&) override {
        calls.emplace_back(method.name);
        return LoggingHost::neutralResult(method.signature);
    }
    std::vector<std::string> calls;
};

class LevelSceneTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        demoClass::setHost(host);
        setDeviceClassGlobals(director().getWinSize());
        stage::Files::instance().addSearchPath(writablePath());
        for (const char* file : {"Test level music.mp3", "Test opening line.mp3", "Test reminder one.mp3",
                                 "Test reminder two.mp3", "TestGirl_Idle.mp3"})
            addFile(file);
    }
    void TearDown() override {
        LevelRegistry::instance().clear();
        TestLevel::useRow(nullptr);
        GameFixture::TearDown();
    }

    void addFile(const std::string& name) {
        std::ofstream(writablePath() + "/" + name) << "sound";
        stage::Files::instance().purgeCache();
    }

    TestLevel* bootLevel(const LevelVariant& row) {
        rowInUse = row;
        TestLevel::useRow(&rowInUse);
        // A second scene in one case replaces the first at the next frame.
        bool replacing = runningScene() != nullptr;
        boot(TestLevel::createScene());
        if (replacing) step();
        return level();
    }
    TestLevel* bootLevel() { return bootLevel(TestLevel::row()); }
    TestLevel* level() const { return dynamic_cast<TestLevel*>(runningLayer()); }

    template <class Popup>
    std::vector<Popup*> popups() const {
        std::vector<Popup*> found;
        if (TestLevel* scene = level())
            for (stage::Node* child : scene->getChildren())
                if (auto* popup = dynamic_cast<Popup*>(child)) found.push_back(popup);
        return found;
    }

    // Taps the pause button and waits out its press.
    ExitPopUp1* pause() {
        tapOn(level()->getPauseButton());
        advance(0.5f);
        std::vector<ExitPopUp1*> open = popups<ExitPopUp1>();
        return open.empty() ? nullptr : open.front();
    }

    int effectCount(const std::string& file) const {
        int count = 0;
        for (const std::string& played : audio().effectFiles()) count += played == file;
        return count;
    }

    std::shared_ptr<HostCallLog> host = std::make_shared<HostCallLog>();
    LevelVariant rowInUse;
};

}  // namespace game::test
