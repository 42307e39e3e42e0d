/*
 * Lays a loading cover of background, spinner and title over a node and takes it off again. No
 * pointers are kept: the tags set while adding are how RemoveLoadingScreen finds the sprites.
 */
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "game/core/GameState.h"
#include "game/core/ScreenFit.h"
#include "game/core/WindowSize.h"
#include "game/kit/NodeHelpers.h"

namespace game {

namespace {
// Above anything a scene builds, so the cover hides the whole screen while it stands.
constexpr int kCoverBackgroundZ = 455564566;
// Higher than the background's z, so the spinner and title are drawn in front of it.
constexpr int kCoverFrontZ = 564646566;
// A new cover sprite needs its tag here, or it stays behind after removal.
constexpr int kCoverTags[] = {kLoadingBackgroundTag, kLoadingSpinnerTag, kLoadingTitleTag};
}  // namespace

void AddLoadingScreen(stage::Node* parent) {
    if (!parent) return;
    stage::Size window = windowSize();
    if (stage::Sprite* background = createBackground(parent, "Loading_Bgipad.png", nullptr)) {
        background->setLocalZOrder(kCoverBackgroundZ);
        background->setTag(kLoadingBackgroundTag);
        float widthFactor = currentFit().kx;
        if (isIphone)
            background->setScaleX(widthFactor * 1.15f);
        else if (isIphone5)
            background->setScaleX(widthFactor * 1.3f);
    }
    if (stage::Sprite* spinner = createSprite(parent, "Loading_Loading.png", window.width / 2.0f, 200.0f, kCoverFrontZ)) {
        spinner->setTag(kLoadingSpinnerTag);
        // 20 degrees every 0.1 s, one full turn in 1.8 s, until the spinner is removed.
        spinner->runAction(stage::RepeatForever::create(stage::RotateBy::create(0.1f, 20.0f)));
    }
    std::string title = stage::formatString("Main_MultiTitle_%d.png", LanguageID);
    if (stage::Sprite* titleSprite = createSprite(parent, title, window.width / 2.0f, 550.0f, kCoverFrontZ))
        titleSprite->setTag(kLoadingTitleTag);
}

void RemoveLoadingScreen(stage::Node* parent) {
    if (!parent) return;
    // The lookup first passes over a sprite that was never made or is already gone.
    for (int tag : kCoverTags)
        if (parent->getChildByTag(tag)) parent->removeChildByTag(tag, true);
}

}  // namespace game
