/*
 * Shows a button's state by switching between up to three child pictures. The picture setters go
 * through replaceImage, and both it and the state changes end in showState, which leaves at most
 * one picture visible. The menu drives selected, unselected and activate.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/scene/Factory.h"
#include "engine/scene/Sprite.h"

namespace stage {

namespace {

Node* pictureOrNull(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback) {
    return create(normalImage, selectedImage, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    return createWithNodes(pictureOrNull(normalImage), pictureOrNull(selectedImage), pictureOrNull(disabledImage),
                           callback);
}

MenuItemImage* MenuItemImage::createWithNodes(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    return createInitialised<MenuItemImage>(
        [&](MenuItemImage& item) { return item.initWithNodes(normal, selected, disabled, callback); });
}

bool MenuItemImage::initWithNodes(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemImage::replaceImage(Node*& slot, Node* image, int zOrder) {
    // Must come before the removal: taking out the same picture could drop its last reference, and
    // it would then be added again after its destruction.
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image, zOrder);
    }
    showState();
}

void MenuItemImage::setNormalImage(Node* image) {
    replaceImage(normal_, image, 0);
    // The item is as big as its normal picture.
    setContentSize(normal_ ? normal_->getContentSize() : Size::ZERO);
}

void MenuItemImage::setSelectedImage(Node* image) { replaceImage(selected_, image, 0); }

void MenuItemImage::setDisabledImage(Node* image) { replaceImage(disabled_, image, 0); }

void MenuItemImage::showState() {
    Node* shown = normal_;
    // Without a disabled picture the normal one stays. A disabled item doesn't reach the selected
    // picture, since the next line asks for enabled_ as well.
    if (!enabled_ && disabled_) shown = disabled_;
    if (enabled_ && isSelected_ && selected_) shown = selected_;
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Forgets the press, so enabling the item again shows the normal picture and not the pressed
    // one.
    if (!enabled_) isSelected_ = false;
    showState();
}

void MenuItemImage::selected() {
    if (!enabled_) return;
    isSelected_ = true;
    showState();
}

// Has no enabled check, unlike selected, so the menu can still release an item that was disabled
// in mid-press.
void MenuItemImage::unselected() {
    isSelected_ = false;
    showState();
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItemImage> keep(this);  // the callback may remove the item, or the whole menu
    // Calls a copy, because the callback may call setCallback on this item and so replace the
    // function that is running.
    Callback callback = callback_;
    callback(this);
}

}  // namespace stage
