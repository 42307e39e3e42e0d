// What the home menu and the screens built like it (level select, popups, loading and more-games
// screens) share: their scene factory, their listeners and the popups' pop-in.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "game/shell/SceneRatio.h"

namespace stage {
class Event;
class Label;
class Node;
class Sequence;
class Sprite;
class Touch;
}  // namespace stage

namespace game {

// A new game scene (anchored at its bottom centre, with the banner band) holding one new layer of
// the class at z 0; the scene stays empty when the layer's creation routine fails.
template <class LayerClass>
stage::Scene* gameSceneWith() {
    stage::Scene* scene = newGameScene();
    if (!scene) return nullptr;
    if (LayerClass* layer = LayerClass::create()) scene->addChild(layer, 0);
    return scene;
}

// The back key at scene-graph priority, added switched off: its owner turns it on with a timer.
stage::EventListenerKeyboard* addBackKeyListener(stage::Node* owner, std::function<void()> onBack);

// One touch at a time at scene-graph priority; moved and ended may be empty.
stage::EventListenerTouchOneByOne* addTouchListener(stage::Node* owner,
                                                    stage::EventListenerTouchOneByOne::BeganHandler began,
                                                    stage::EventListenerTouchOneByOne::Handler moved,
                                                    stage::EventListenerTouchOneByOne::Handler ended, bool swallow);

// The owner's onTouchesBegan, onTouchesMoved and onTouchesEnded, one touch at a time.
template <class Owner>
stage::EventListenerTouchOneByOne* listenToTouches(Owner* owner, bool swallow) {
    return addTouchListener(
        owner, [owner](stage::Touch* touch, stage::Event* event) { return owner->onTouchesBegan(touch, event); },
        [owner](stage::Touch* touch, stage::Event* event) { owner->onTouchesMoved(touch, event); },
        [owner](stage::Touch* touch, stage::Event* event) { owner->onTouchesEnded(touch, event); }, swallow);
}

// A screen coming up hides the host's home popup and its more-games button.
void hidePromotions();

// A picture placed as given, not fitted to the window; nullptr only when out of memory.
stage::Sprite* addPicture(stage::Node* parent, const std::string& file, const stage::Vec2& position, int z = 0);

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
