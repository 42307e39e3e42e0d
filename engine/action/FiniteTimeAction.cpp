/*
 * Falls back to a plain update with the matching fraction for children; copying and reversing give
 * nullptr unless a subclass overrides them.
 */
#include "engine/action/FiniteTimeAction.h"

namespace stage {

void FiniteTimeAction::updateChildren(double seconds) { update(fractionAt(seconds)); }

FiniteTimeAction* FiniteTimeAction::clone() const { return nullptr; }

FiniteTimeAction* FiniteTimeAction::reverse() const { return nullptr; }

}  // namespace stage
