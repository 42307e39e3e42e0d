/*
 * Makes a counter's board with its number as a child label, the shorter overload only filling in
 * the usual font, size, box and place before calling the full one.
 */
#include "game/levels/classroom/PlaneNodes.h"

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/kit/NodeHelpers.h"
#include "game/levels/classroom/PlaneThrowLayout.h"

namespace game::plane {

// Needs a board made by counterBoard(); in a default CounterBoard the label pointer is still null.
void CounterBoard::show(int value) { number->setString(stage::formatString("%d", value)); }

CounterBoard counterBoard(stage::Node* parent, const char* file, const DesignPlace& place, int value, const char* font,
                          float size, const stage::Size& box, const DesignPlace& numberPlace) {
    CounterBoard made;
    made.board = createSprite(parent, file, fitted(place));
    made.number = stage::Label::createWithTTF(stage::formatString("%d", value), font, size, box);
    made.number->setAnchorPoint({0.0f, 1.0f});
    made.number->setTextColor(stage::Color4B{0, 0, 0, 255});
    // Not passed through fitted(), unlike the board's place: the label is the board's child, so
    // this point is in the board's own space.
    made.number->setPosition(numberPlace.x, numberPlace.y);
    made.board->addChild(made.number);
    return made;
}

CounterBoard counterBoard(stage::Node* parent, const char* file, const DesignPlace& place, int value, bool clock) {
    stage::Size box{20.0f, clock ? 40.0f : 20.0f};
    return counterBoard(parent, file, place, value, "arial.ttf", kBoardNumberSize, box, kBoardNumberPlace);
}

}  // namespace game::plane
