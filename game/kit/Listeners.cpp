/*
 * Creates key and touch listeners and registers them with the director's event dispatcher at
 * scene-graph priority. addBackKeyListener wraps its callback in a key filter and passes it to
 * addKeyReleasedListener, so both return a listener that is switched off. A touch listener is left
 * switched on. When no listener can be created, the result is nullptr and nothing is registered.
 */
#include "game/kit/Listeners.h"

#include <utility>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace game {

namespace {

stage::EventDispatcher* dispatcher() { return stage::Director::getInstance()->getEventDispatcher(); }

}  // namespace

stage::EventListenerKeyboard* addKeyReleasedListener(stage::Node* owner,
                                                     stage::EventListenerKeyboard::Handler handler) {
    auto* listener = stage::EventListenerKeyboard::create();
    if (!listener) return nullptr;
    listener->onKeyReleased = std::move(handler);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    listener->setEnabled(false);
    return listener;
}

stage::EventListenerKeyboard* addBackKeyListener(stage::Node* owner, std::function<void()> onBack) {
    return addKeyReleasedListener(owner, [onBack = std::move(onBack)](stage::KeyCode key, stage::Event*) {
        // Other keys are ignored, and an empty onBack makes the back key do nothing, where calling
        // it would throw.
        if (key == stage::KeyCode::BACK && onBack) onBack();
    });
}

stage::EventListenerTouchOneByOne* addTouchListener(stage::Node* owner,
                                                    stage::EventListenerTouchOneByOne::BeganHandler began,
                                                    stage::EventListenerTouchOneByOne::Handler moved,
                                                    stage::EventListenerTouchOneByOne::Handler ended, bool swallow) {
    auto* listener = stage::EventListenerTouchOneByOne::create();
    if (!listener) return nullptr;
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
    listener->onTouchEnded = std::move(ended);
    // With swallow set, a touch that `began` accepts is not passed on to listeners behind this
    // one.
    listener->setSwallowTouches(swallow);
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

}  // namespace game
