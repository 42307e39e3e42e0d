// A button of pictures: the normal one, the selected one while a finger presses it, and an optional
// disabled one. A Menu presses and activates it; activation calls its callback with the item.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace stage {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback = nullptr);
    // Any nodes as pictures (selected and disabled may be nullptr: the normal one shows instead).
    static MenuItemImage* createWithNodes(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    void setCallback(const Callback& callback) { callback_ = callback; }
    // A disabled item shows its disabled picture and is never pressed.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    // The menu's calls: pressed, released, and the press completed inside the item.
    virtual void selected();
    virtual void unselected();
    virtual void activate();
    bool isSelected() const { return isSelected_; }

    // The item's box in its parent's (the menu's) space: what a touch must land in.
    Rect rect() const { return getBoundingBox(); }

    MenuItemImage() = default;

private:
    void replaceImage(Node*& slot, Node* image, int zOrder);
    void showState();

    Node* normal_ = nullptr;    // children; the pointers are not owned
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool isSelected_ = false;
};

}  // namespace stage
