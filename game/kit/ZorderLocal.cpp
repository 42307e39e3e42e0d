/*
 * Turns the step's unsigned number into the signed int that the target's local z order takes.
 */
#include "game/kit/ZorderLocal.h"

#include "engine/scene/Node.h"

namespace game {

ZorderLocal* ZorderLocal::create(const unsigned int& z) { return stage::createAutoreleased<ZorderLocal>(z); }

void ZorderLocal::apply(stage::Node& target, unsigned int number) { target.setLocalZOrder(static_cast<int>(number)); }

}  // namespace game
