// The harness with the game's own state as a fresh process has it: the globals at their load values,
// an empty skeleton cache loading from files, the logging host, and a level registry that holds only
// the shell's screens (the popups leave for its level select).
#pragma once

#include "engine/audio/RecordingAudio.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Director.h"
#include "game/core/GameState.h"
#include "game/core/LevelRegistry.h"
#include "game/core/SkeletonDataCache.h"
#include "game/core/demoClass.h"
#include "game/shell/LevelScreenScenes.h"
#include "harness/Harness.h"

namespace game::test {

class GameFixture : public stage::test::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        resetGame();
    }
    void TearDown() override {
        resetGame();
        Harness::TearDown();
    }

    static void resetGame() {
        restoreLoadValues();
        SkeletonDataCache::instance().clear();
        SkeletonDataCache::instance().setLoader(nullptr);
        demoClass::setHost(nullptr);
        LevelRegistry::instance().clear();
        registerShellScenes(LevelRegistry::instance());
    }

    static stage::Director& director() { return *stage::Director::getInstance(); }
    static stage::SettingsStore& settings() { return stage::SettingsStore::instance(); }
    static void frame() { director().tick(kFrame); }
};

}  // namespace game::test
