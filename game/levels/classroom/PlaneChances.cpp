#include "game/levels/classroom/PlaneChances.h"

#include <cstdint>

#include "game/kit/RandomPick.h"
#include "game/levels/classroom/PlaneThrowScript.h"

namespace game::plane {

namespace {

PlaneChances seeded;
PlaneChances* inUse = &seeded;

// floor(n · u) for u = r / 2^32, worked in whole numbers: a fraction of the draw in float can round
// up to 1 and give n itself.
int belowWhole(int n) { return static_cast<int>((uint64_t{randomDraw()} * static_cast<uint64_t>(n)) >> 32); }

}  // namespace

int PlaneChances::teacherWait() { return 1 + belowWhole(kLongestWait); }

int PlaneChances::markedStudent() { return belowWhole(kMarkableStudents); }

int PlaneChances::levelUpLine() { return static_cast<int>(randomDraw() % kLevelUpVoices.size()); }

PlaneChances& chances() { return *inUse; }

void useChances(PlaneChances* own) { inUse = own ? own : &seeded; }

}  // namespace game::plane
