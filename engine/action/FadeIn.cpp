/*
 * A FadeTo fixed at 255; clone() keeps the type, and reverse() gives a FadeOut of equal duration.
 */
#include "engine/action/FadeIn.h"

#include "engine/action/FadeOut.h"

namespace stage {

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration, uint8_t{255}); }

FadeIn* FadeIn::clone() const { return create(getDuration()); }

FadeTo* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

}  // namespace stage
