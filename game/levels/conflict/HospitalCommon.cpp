/*
 * Scales a place by the current screen-fit factors, then adds its unscaled offset.
 */
#include "game/levels/conflict/HospitalCommon.h"

#include "game/core/ScreenFit.h"

namespace game::hospital {

stage::Vec2 placeOf(const Place& place) {
    ScreenFit fit = currentFit();
    return {place.x * fit.kx + place.addX, place.y * fit.ky + place.addY};
}

}  // namespace game::hospital
