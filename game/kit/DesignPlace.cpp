/*
 * Scales a design point to the current window, then adds the unscaled terms.
 */
#include "game/kit/DesignPlace.h"

#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"

namespace game {

stage::Vec2 fitted(const DesignPlace& place) {
    ScreenFit fit = currentFit();
    // With y 100, ky 2, yI5 -1 and I5_Width 50, y becomes 200 - 50 = 150.
    float i5 = static_cast<float>(I5_Width);
    return {place.x * fit.kx + place.xI5 * i5 + place.addX,
            place.y * fit.ky + place.yI5 * i5 + (isIphone5 ? place.tallY : 0.0f) + place.addY};
}

}  // namespace game
