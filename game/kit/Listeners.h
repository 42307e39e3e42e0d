// The listeners the level scenes, the popups and the shell's screens register for themselves, at
// scene-graph priority: key listeners added switched off (their owner turns them on with a timer),
// and one touch at a time.
#pragma once

#include <functional>

#include "engine/runtime/EventListenerKeyboard.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"

namespace stage {
class Event;
class Node;
class Touch;
}  // namespace stage

namespace game {

// Every released key goes to the handler, which decides; added switched off.
stage::EventListenerKeyboard* addKeyReleasedListener(stage::Node* owner, stage::EventListenerKeyboard::Handler handler);

// Only the back key, which runs onBack; added switched off.
stage::EventListenerKeyboard* addBackKeyListener(stage::Node* owner, std::function<void()> onBack);

// The owner's onKeyReleased, for every key.
template <class Owner>
stage::EventListenerKeyboard* addBackKeyHandler(Owner* owner) {
    return addKeyReleasedListener(
        owner, [owner](stage::KeyCode key, stage::Event* event) { owner->onKeyReleased(key, event); });
}

// One touch at a time; moved and ended may be empty.
stage::EventListenerTouchOneByOne* addTouchListener(stage::Node* owner,
                                                    stage::EventListenerTouchOneByOne::BeganHandler began,
                                                    stage::EventListenerTouchOneByOne::Handler moved,
                                                    stage::EventListenerTouchOneByOne::Handler ended, bool swallow);

// The owner's onTouchesBegan, onTouchesMoved and onTouchesEnded, one touch at a time.
template <class Owner>
stage::EventListenerTouchOneByOne* addTouchHandlers(Owner* owner, bool swallow) {
    return addTouchListener(
        owner, [owner](stage::Touch* touch, stage::Event* event) { return owner->onTouchesBegan(touch, event); },
        [owner](stage::Touch* touch, stage::Event* event) { owner->onTouchesMoved(touch, event); },
        [owner](stage::Touch* touch, stage::Event* event) { owner->onTouchesEnded(touch, event); }, swallow);
}

}  // namespace game
