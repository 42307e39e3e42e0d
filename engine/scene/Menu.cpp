/*
 * Turns one-finger touches into button presses. The listener registered in initWithArray feeds
 * four handlers that share selectedItem_: a beginning touch claims an item, moves pass the
 * highlight from item to item, and an end or a cancel clears it, with only the end activating. Hit
 * tests go through itemForTouch in the menu's own space. The align methods place the items held at
 * the time of the call, so they are run after items are added.
 */
#include "engine/scene/Menu.h"

#include <utility>

#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/EventListenerTouchOneByOne.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Factory.h"

namespace stage {

bool isTouchable(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // A zero scale anywhere up the chain makes this determinant zero. Such a transform has no
    // inverse, and itemForTouch needs the inverse to bring a touch into local space.
    return node->getNodeToWorldTransform().determinant() != 0.0f;
}

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItemImage*>& items) {
    return createInitialised<Menu>([&](Menu& menu) { return menu.initWithArray(items); });
}

bool Menu::initWithArray(const std::vector<MenuItemImage*>& items) {
    if (!Node::init()) return false;
    Size window = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(window);
    // With the anchor ignored, the menu's origin lands on the window's centre, so an item at (0,
    // 0) appears mid-window. The align methods count on this when they lay items out around zero.
    setPosition(window.width / 2, window.height / 2);
    int z = 0;
    for (MenuItemImage* item : items)
        if (item) addChild(item, z++);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch); };
    listener->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

std::vector<MenuItemImage*> Menu::items() const {
    std::vector<MenuItemImage*> found;
    for (Node* child : getChildren())
        if (auto* item = dynamic_cast<MenuItemImage*>(child)) found.push_back(item);
    return found;
}

MenuItemImage* Menu::itemForTouch(const Touch* touch) const {
    Vec2 local = convertTouchToNodeSpace(touch);
    const std::vector<Node*>& children = getChildren();
    // Children are kept in draw order, so the front-most is last.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // A set selectedItem_ means a press is in progress, so a further touch is refused until it
    // clears.
    if (!enabled_ || selectedItem_ || !isRunning() || !isTouchable(this)) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    MenuItemImage* under = itemForTouch(touch);
    if (selectedItem_ == under) return;
    if (selectedItem_) selectedItem_->unselected();
    // May become null when the finger slides off the items; the touch stays claimed, so sliding
    // back on picks up whichever item is then under it.
    selectedItem_ = under;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* touch) {
    // The item was pressed and the finger is still on it: this is the press.
    RefPtr<Menu> keep(this);
    // Emptied before activate, so a callback that comes back to this menu finds no press pending.
    RefPtr<MenuItemImage> item = std::exchange(selectedItem_, nullptr);
    if (!item) return;
    item->unselected();
    item->activate();
}

void Menu::touchCancelled() {
    if (RefPtr<MenuItemImage> item = std::exchange(selectedItem_, nullptr)) item->unselected();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    std::vector<MenuItemImage*> all = items();
    // Starting at -padding cancels the one gap too many that the loop adds. Three items 40 high
    // with padding 5 give -5 + 3 * 45 = 130, so y starts at 65 and the centres land at 45, 0 and
    // -45.
    float height = -padding;
    for (MenuItemImage* item : all) height += item->getContentSize().height * item->getScaleY() + padding;
    float y = height / 2.0f;
    for (MenuItemImage* item : all) {
        float h = item->getContentSize().height * item->getScaleY();
        item->setPosition(0.0f, y - h / 2.0f);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    std::vector<MenuItemImage*> all = items();
    float width = -padding;
    for (MenuItemImage* item : all) width += item->getContentSize().width * item->getScaleX() + padding;
    float x = -width / 2.0f;
    for (MenuItemImage* item : all) {
        float w = item->getContentSize().width * item->getScaleX();
        item->setPosition(x + w / 2.0f, 0.0f);
        x += w + padding;
    }
}

}  // namespace stage
