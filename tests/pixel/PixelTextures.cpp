/*
 * Runs a colour function over an in-memory image and uploads it as a texture; a solid fill is the
 * constant case.
 */
#include "PixelTextures.h"

namespace stage::test {

Texture2D* paintedTexture(int width, int height, const std::function<Color4B(int x, int y)>& paint) {
    Image image;
    image.width = width;
    image.height = height;
    image.premultiplied = true;
    // Rows stay outermost because bytes are only appended: at width 4, pixel (1, 2) starts at byte
    // 36.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color4B c = paint(x, y);
            image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    // Without blending between texels, painted edges stay sharp under scaling.
    texture->setFilter(Texture2D::Filter::Nearest);
    return texture;
}

Texture2D* solidTexture(int width, int height, Color4B premultiplied) {
    return paintedTexture(width, height, [premultiplied](int, int) { return premultiplied; });
}

}  // namespace stage::test
