// What the home menu and the screens built like it (level select, popups, loading and more-games
// screens) share beyond game/kit/ScreenParts.h: the more-apps picture, the popups' lettering and
// their pop-in. Their scene factory is sceneWith (game/kit/SceneWith.h), their listeners are in
// game/kit/Listeners.h.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "game/kit/ScreenParts.h"

namespace stage {
class Label;
class Node;
class Sequence;
class Sprite;
}  // namespace stage

namespace game {

// The home menu's and the level select's more-apps picture: empty and hidden at (W - 20, 50), z 100,
// until the host's pictures are shown on it.
stage::Sprite* addMoreAppPicture(stage::Node* parent);
// A point on the picture opens the link of the picture on show, when there is one.
void openMoreAppLinkAt(const stage::Sprite* picture, std::size_t shown, const stage::Vec2& point);

// The popups' lettering: bold "arialbd.ttf" with an opaque outline of width 3.
struct PopupText {
    const char* text = "";
    float size = 0.0f;
    stage::Color3B outline;
    // Zero: as large as the text.
    stage::Size box;
    bool shrinkToFit = false;
    // Centred both ways in the box, else left and top.
    bool centred = false;
};
stage::Label* addPopupLabel(stage::Node* parent, const PopupText& text, const stage::Vec2& position, int z = 0);

// A popup's part arriving: after the delay it jumps to `startScale`, then settles through 0.9 and
// 1.1 on 1.0.
stage::Sequence* popupPopIn(float delay, float startScale);

}  // namespace game
