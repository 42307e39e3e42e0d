#include "game/levels/classroom/PlaneNodes.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/core/WindowSize.h"
#include "game/levels/classroom/PlaneThrowLayout.h"

namespace game::plane {

stage::Sprite* plainSprite(stage::Node* parent, const char* file, const stage::Vec2& position) {
    stage::Sprite* sprite = stage::Sprite::create(file);
    sprite->setPosition(position);
    parent->addChild(sprite, 0);
    return sprite;
}

stage::Sprite* centredSprite(stage::Node* parent, const char* file) {
    stage::Size window = windowSize();
    return plainSprite(parent, file, {window.width / 2.0f, window.height / 2.0f});
}

stage::Label* boardNumber(stage::Node* board, int value, const char* font, float size, const stage::Size& box,
                          const DesignPlace& place) {
    stage::Label* label = stage::Label::createWithTTF(stage::formatString("%d", value), font, size, box);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setTextColor(stage::Color4B{0, 0, 0, 255});
    label->setPosition(place.x, place.y);
    board->addChild(label);
    return label;
}

stage::Label* boardNumber(stage::Node* board, int value, bool clock) {
    stage::Size box{20.0f, clock ? 40.0f : 20.0f};
    return boardNumber(board, value, "arial.ttf", kBoardNumberSize, box, kBoardNumberPlace);
}

}  // namespace game::plane
