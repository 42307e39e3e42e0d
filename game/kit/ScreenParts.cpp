/*
 * Provides small set-up steps for screens: two host calls that hide promotions, unscaled sprite
 * placement, and a background stretch that depends on the global tall-screen flag.
 */
#include "game/kit/ScreenParts.h"

#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/demoClass.h"

namespace game {

void hidePromotions() {
    demoClass::VantorPromotion_ShowHomeScreenPopup(false);
    demoClass::VantorPromotion_HideMoreButton();
}

stage::Sprite* addPicture(stage::Node* parent, const std::string& file, const stage::Vec2& position, int z) {
    stage::Sprite* sprite = stage::Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

void stretchForTallScreen(stage::Node* background) {
    // Sets the vertical scale outright, so a fitted height set earlier is replaced, not
    // multiplied.
    if (isIphone5) background->setScaleY(kTallBackgroundScaleY);
}

}  // namespace game
