#include "game/core/SkeletonCacheRecord.h"

#include "engine/platform/SettingsStore.h"

namespace game::skeleton_cache {

namespace {

constexpr const char* kNextSlotKey = "SpineIndex";
constexpr const char* kNextNameKey = "SpineResetData";
constexpr int kFirstNameKey = 1000;

std::string flagKey(const std::string& atlas) { return "SpineDataFlag_" + atlas; }
std::string slotKey(const std::string& atlas) { return "SpineDataIndexNumber_" + atlas; }
stage::SettingsStore& settings() { return stage::SettingsStore::instance(); }

}  // namespace

bool isRecorded(const std::string& atlas) { return settings().getBool(flagKey(atlas)); }

int recordedSlot(const std::string& atlas) { return settings().getInt(slotKey(atlas)); }

int nextSlot() { return settings().getInt(kNextSlotKey, 1); }

void record(const std::string& atlas, int slot) {
    // The name goes into the log before the flag is set, so start-up always finds the flag to clear.
    int nameKey = settings().getInt(kNextNameKey, kFirstNameKey);
    settings().setString(std::to_string(nameKey), atlas);
    settings().setInt(kNextNameKey, nameKey + 1);
    settings().setInt(slotKey(atlas), slot);
    settings().setInt(kNextSlotKey, slot + 1);
    settings().setBool(flagKey(atlas), true);
    settings().flush();
}

void resetForNewRun() {
    int end = settings().getInt(kNextNameKey);
    // The log has no holes; stopping at the first keeps a corrupt counter from running on.
    for (int key = kFirstNameKey; key < end; ++key) {
        std::string name = std::to_string(key);
        if (!settings().has(name)) break;
        settings().setBool(flagKey(settings().getString(name)), false);
    }
    settings().setInt(kNextSlotKey, 1);
    settings().setBool("IsAppOpenFirsTime_Spine", false);
    settings().setInt(kNextNameKey, kFirstNameKey);
    settings().flush();
}

}  // namespace game::skeleton_cache
