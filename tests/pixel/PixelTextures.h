// Small in-memory pictures for pixel tests.
#pragma once

#include <functional>

#include "engine/base/Color.h"
#include "engine/scene/Texture.h"

namespace stage::test {

// A width × height texture whose premultiplied pixel at (x, y from the top) the function gives.
Texture2D* paintedTexture(int width, int height, const std::function<Color4B(int x, int y)>& paint);
Texture2D* solidTexture(int width, int height, Color4B premultiplied);

}  // namespace stage::test
