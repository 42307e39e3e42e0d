// The skeleton-data cache's bookkeeping in the settings store: which atlases are in the table and in
// which slot, and the log of their names that start-up reads to clear the flags an earlier run left.
#pragma once

#include <string>

namespace game::skeleton_cache {

// The atlas is in this process's table (as far as the store knows).
bool isRecorded(const std::string& atlas);
// Its slot; 0 when none was stored.
int recordedSlot(const std::string& atlas);
// The slot the next atlas goes to; slot numbers start at 1.
int nextSlot();
// The atlas went into the slot: logs its name, then stores the slot and sets its flag, one flush.
void record(const std::string& atlas, int slot);
// Start-up: clears the flag of every atlas in the name log and restarts the slot and name counters.
void resetForNewRun();

}  // namespace game::skeleton_cache
