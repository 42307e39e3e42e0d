/*
 * Keeps named whole-number counters in the settings store, flushing after each change. A missing
 * key reads as 0, so a first increment stores 1 and a first decrement -1.
 */
#include "engine/platform/SettingsStore.h"
#include "game/kit/NodeHelpers.h"

namespace game {

namespace {
void addToItem(const std::string& key, int change) {
    stage::SettingsStore& store = stage::SettingsStore::instance();
    store.setInt(key, store.getInt(key, 0) + change);
    store.flush();
}
}  // namespace

void IncrementItem(const std::string& key) { addToItem(key, 1); }

void DecrementItem(const std::string& key) { addToItem(key, -1); }

int GetValueForKey(const std::string& key) { return stage::SettingsStore::instance().getInt(key, 0); }

}  // namespace game
