/*
 * Defines both flags once, so all users share one copy.
 */
#include "game/levels/makeover/MakeoverFlags.h"

namespace game {

bool isSpa = false;
bool isMakeup = false;

}  // namespace game
