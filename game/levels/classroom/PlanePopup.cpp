/*
 * Builds the ground that both popups share; createPanel has to run before content is added,
 * because panel_ is null until then.
 */
#include "game/levels/classroom/PlanePopup.h"

#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"
#include "game/kit/ScreenParts.h"
#include "game/levels/classroom/PlaneNodes.h"
#include "game/levels/classroom/PlanePopupLayout.h"

namespace game {

void PlanePopup::createPanel() {
    addPicture(this, plane::kPopupBackdrop, windowCentre());
    panel_ = createSprite(this, plane::kPanelFile, fitted(plane::kPanelPlace));
}

}  // namespace game
