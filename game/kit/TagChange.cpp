/*
 * Applies the step's unsigned number as the target's tag, cast to the int that setTag takes.
 */
#include "game/kit/TagChange.h"

#include "engine/scene/Node.h"

namespace game {

TagChange* TagChange::create(const unsigned int& tag) { return stage::createAutoreleased<TagChange>(tag); }

void TagChange::apply(stage::Node& target, unsigned int number) { target.setTag(static_cast<int>(number)); }

}  // namespace game
