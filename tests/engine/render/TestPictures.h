// Sprites of in-memory pictures of a given size, for layout, drawing and touch tests.
#pragma once

#include "engine/scene/Sprite.h"

namespace stage::test {

// A sprite of a width × height picture, every pixel the given premultiplied value.
Sprite* pictureSprite(int width, int height, uint8_t value = 0);

}  // namespace stage::test
