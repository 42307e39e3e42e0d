// The game's own state as a fresh process has it: an empty in-memory settings store, the globals at
// their load values, an empty skeleton cache loading from files, and the logging host.
#pragma once

#include <gtest/gtest.h>

#include "engine/platform/SettingsStore.h"
#include "game/shell/GameState.h"
#include "game/shell/SkeletonDataCache.h"
#include "game/shell/demoClass.h"

namespace game::test {

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override { resetGame(); }
    void TearDown() override { resetGame(); }

    static void resetGame() {
        stage::SettingsStore::setInstance(nullptr);
        restoreLoadValues();
        SkeletonDataCache::instance().clear();
        SkeletonDataCache::instance().setLoader(nullptr);
        demoClass::setHost(nullptr);
    }

    static stage::SettingsStore& settings() { return stage::SettingsStore::instance(); }
};

}  // namespace game::test
