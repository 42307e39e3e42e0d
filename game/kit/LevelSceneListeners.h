// The listeners each level scene and popup registers for itself at scene-graph priority, bound to
// its own handlers: the back key, added switched off (its owner turns it on with a timer), and one
// touch at a time.
#pragma once

#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "game/shell/MainScreenParts.h"

namespace stage {
class Node;
}

namespace game {

// The key-released handler gets every key; the owner's handler decides.
stage::EventListenerKeyboard* addKeyReleasedListener(stage::Node* owner, stage::EventListenerKeyboard::Handler handler);

template <class Owner>
stage::EventListenerKeyboard* addBackKeyHandler(Owner* owner) {
    return addKeyReleasedListener(
        owner, [owner](stage::KeyCode key, stage::Event* event) { owner->onKeyReleased(key, event); });
}

template <class Owner>
stage::EventListenerTouchOneByOne* addTouchHandlers(Owner* owner, bool swallow) {
    return addTouchListener(
        owner, [owner](stage::Touch* touch, stage::Event* event) { return owner->onTouchesBegan(touch, event); },
        [owner](stage::Touch* touch, stage::Event* event) { owner->onTouchesMoved(touch, event); },
        [owner](stage::Touch* touch, stage::Event* event) { owner->onTouchesEnded(touch, event); }, swallow);
}

}  // namespace game
