/*
 * Defines the stock blend pairs. DISABLE, as (ONE, ZERO), overwrites the destination, while
 * ADDITIVE leaves it whole and adds to it.
 */
#include "engine/render/Renderer.h"

namespace stage {

const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFunc::ONE, BlendFunc::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFunc::SRC_ALPHA, BlendFunc::ONE_MINUS_SRC_ALPHA};
const BlendFunc BlendFunc::ADDITIVE{BlendFunc::SRC_ALPHA, BlendFunc::ONE};
const BlendFunc BlendFunc::DISABLE{BlendFunc::ONE, BlendFunc::ZERO};

}  // namespace stage
