/*
 * Builds captions and image buttons, scales them to the current screen fit and hands back the
 * node, or nullptr when the parent is missing or the node cannot be made. The two label functions
 * differ only in how the font is found and share placeLabel for the rest. Only the scale is fitted
 * here; x and y are used as given, in the parent's space.
 */
#include "game/kit/LabelHelpers.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "game/core/ScreenFit.h"

namespace game {

namespace {

stage::Label* placeLabel(stage::Node* parent, stage::Label* label, float x, float y, const stage::Color3B& color,
                         int tag) {
    if (!parent || !label) return nullptr;
    // The anchor sits above the middle: an unscaled label 40 high reaches 28 below y and 12 above
    // it.
    label->setAnchorPoint({0.5f, 0.7f});
    label->setPosition(x, y);
    ScreenFit fit = currentFit();
    label->setScale(fit.kx, fit.ky);
    label->setTag(tag);
    label->setColor(color);
    parent->addChild(label, 1);
    return label;
}

}  // namespace

stage::Label* createLabel(stage::Node* parent, const std::string& text, const std::string& font, float x, float y,
                          float size, const stage::Color3B& color, int tag) {
    if (!parent) return nullptr;
    return placeLabel(parent, stage::Label::createWithTTF(text, font, size), x, y, color, tag);
}

stage::Label* createLabelSystem(stage::Node* parent, const std::string& text, const std::string& font, float x,
                                float y, float size, const stage::Color3B& color, int tag) {
    if (!parent) return nullptr;
    return placeLabel(parent, stage::Label::createWithSystemFont(text, font, size), x, y, color, tag);
}

stage::MenuItemImage* createButton(stage::Node* parent, const std::string& normal, const std::string& pressed,
                                   const stage::MenuItemImage::Callback& callback, float x, float y) {
    if (!parent) return nullptr;
    stage::MenuItemImage* item = stage::MenuItemImage::create(normal, pressed, callback);
    stage::Menu* menu = item ? stage::Menu::create(item) : nullptr;
    // The menu is made only when the item was, so this one test covers both.
    if (!menu) return nullptr;
    ScreenFit fit = currentFit();
    item->setScale(fit.kx, fit.ky);
    menu->setPosition(x, y);
    parent->addChild(menu, 0);
    return item;
}

}  // namespace game
