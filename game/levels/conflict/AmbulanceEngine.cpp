/*
 * Defines the one id variable that the scenes including the header share.
 */
#include "game/levels/conflict/AmbulanceEngine.h"

namespace game {

unsigned int TagSFX = 0;

}  // namespace game
