#include "game/levels/classroom/PlanePopup.h"

#include "game/kit/NodeHelpers.h"
#include "game/levels/classroom/PlaneNodes.h"
#include "game/levels/classroom/PlanePopupLayout.h"

namespace game {

void PlanePopup::createPanel() {
    plane::centredSprite(this, plane::kPopupBackdrop);
    panel_ = createSprite(this, plane::kPanelFile, fitted(plane::kPanelPlace));
}

}  // namespace game
