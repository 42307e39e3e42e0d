/*
 * Applies the step's number as the target's global z order, as a float, exact up to 16777216.
 */
#include "game/kit/ZorderGlobal.h"

#include "engine/scene/Node.h"

namespace game {

ZorderGlobal* ZorderGlobal::create(const unsigned int& z) { return stage::createAutoreleased<ZorderGlobal>(z); }

void ZorderGlobal::apply(stage::Node& target, unsigned int number) { target.setGlobalZOrder(static_cast<float>(number)); }

}  // namespace game
