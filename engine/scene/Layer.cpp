/*
 * Sets up a full-window container whose init reads the director's window size once, so later
 * changes don't reach it.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Director.h"

namespace stage {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace stage
