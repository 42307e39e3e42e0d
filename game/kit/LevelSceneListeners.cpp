/*
 * Registers a key-released listener for a node at scene-graph priority and hands it back switched
 * off, so the handler hears no key until the owner enables the listener.
 */
#include "game/kit/LevelSceneListeners.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace game {

stage::EventListenerKeyboard* addKeyReleasedListener(stage::Node* owner,
                                                     stage::EventListenerKeyboard::Handler handler) {
    auto* listener = stage::EventListenerKeyboard::create();
    listener->onKeyReleased = std::move(handler);
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    listener->setEnabled(false);
    return listener;
}

}  // namespace game
