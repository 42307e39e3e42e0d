/*
 * A FadeTo fixed at 0; its reverse fades to 255, whatever opacity the node had before.
 */
#include "engine/action/FadeOut.h"

#include "engine/action/FadeIn.h"

namespace stage {

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration, uint8_t{0}); }

FadeOut* FadeOut::clone() const { return create(getDuration()); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace stage
