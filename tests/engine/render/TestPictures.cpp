/*
 * Builds the picture in memory, so tests need no image files.
 */
#include "TestPictures.h"

namespace stage::test {

Sprite* pictureSprite(int width, int height, uint8_t value) {
    Image image;
    image.width = width;
    image.height = height;
    image.premultiplied = true;
    // Four bytes per pixel, alpha included, all take the same value.
    image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, value);
    return Sprite::createWithTexture(Texture2D::createWithImage(std::move(image)));
}

}  // namespace stage::test
