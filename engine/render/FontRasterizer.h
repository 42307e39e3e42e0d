// Draws laid-out lines into a premultiplied picture with SDL_ttf: the outline first, the fill over it.
#pragma once

#include "engine/base/Color.h"
#include "engine/render/FontMeasurer.h"
#include "engine/render/Image.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"

namespace stage {

struct TextPaint {
    Color4B color = Color4B::WHITE;
    Color4B outlineColor = Color4B::BLACK;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
};

class FontRasterizer {
public:
    // The picture is width × height, each side cut to maxSide; lines outside it are skipped.
    static Image draw(const TextLayout& layout, const FontMeasurer& measurer, const TextPaint& paint, int width,
                      int height, int maxSide);
};

}  // namespace stage
