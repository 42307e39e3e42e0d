// The harness with the game's own state as a fresh process has it: the globals at their load values,
// an empty skeleton cache loading from files, and the logging host.
#pragma once

#include "engine/audio/RecordingAudio.h"
#include "engine/platform/SettingsStore.h"
#include "engine/runtime/Director.h"
#include "game/shell/GameState.h"
#include "game/shell/SkeletonDataCache.h"
#include "game/shell/demoClass.h"
#include "harness/Harness.h"

namespace game::test {

class ShellFixture : public stage::test::Harness {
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
    }

    static stage::Director& director() { return *stage::Director::getInstance(); }
    static stage::SettingsStore& settings() { return stage::SettingsStore::instance(); }
    static void frame() { director().tick(kFrame); }
};

}  // namespace game::test
