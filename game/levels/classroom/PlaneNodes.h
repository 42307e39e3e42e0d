// Nodes the paper-plane game's screens all make: plain pictures that keep their size whatever the
// window, and the counters' numbers on their boards.
#pragma once

#include "engine/base/Math.h"
#include "game/kit/DesignPlace.h"

namespace stage {
class Label;
class Node;
class Sprite;
}  // namespace stage

namespace game::plane {


// A counter's board and its number ("%d", black) hanging from its point on the board.
struct CounterBoard {
    stage::Sprite* board = nullptr;
    stage::Label* number = nullptr;

    void show(int value);
};

// The board's picture at the place, fitted to the window, with the number in the font given.
CounterBoard counterBoard(stage::Node* parent, const char* file, const DesignPlace& place, int value, const char* font,
                          float size, const stage::Size& box, const DesignPlace& numberPlace);
// With the boards' usual number: "arial.ttf" at 20 in a box of 20 x 20, or 20 x 40 for a clock.
CounterBoard counterBoard(stage::Node* parent, const char* file, const DesignPlace& place, int value,
                          bool clock = false);

}  // namespace game::plane
