// Holds MenuItemImage buttons and presses them by touch: the item under the finger shows its selected
// picture, and releasing on it activates it. The menu swallows the touches it claims. Like a layer it
// is placed by its lower-left corner, at the window's centre until moved, and is window-sized.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"

namespace stage {

class EventListenerTouchOneByOne;
class Touch;

// Whether a node can take a touch: it and every ancestor visible, and not squashed to nothing (scale 0).
bool isTouchable(const Node* node);

class Menu : public Node {
public:
    static Menu* create();
    // Menu::create(play, quit) or Menu::create(play, quit, nullptr); null items are skipped.
    template <class... Items>
    static Menu* create(Items... items) {
        return createWithArray(std::vector<MenuItemImage*>{items...});
    }
    static Menu* createWithArray(const std::vector<MenuItemImage*>& items);
    bool initWithArray(const std::vector<MenuItemImage*>& items);

    // A disabled menu claims no touch.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Lines the items up about the menu's origin, in order of addition.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.0f); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.0f); }
    void alignItemsHorizontallyWithPadding(float padding);

    // The front-most enabled, visible item whose box holds the touch, or nullptr.
    MenuItemImage* itemForTouch(const Touch* touch) const;

    Menu() = default;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled();
    std::vector<MenuItemImage*> items() const;

    bool enabled_ = true;
    RefPtr<MenuItemImage> selectedItem_;  // the pressed item while the touch lasts
};

}  // namespace stage
