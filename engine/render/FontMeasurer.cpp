#include "engine/render/FontMeasurer.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/render/Utf8.h"

namespace stage {

// Faces are shared, so the style is set for the measurer's life and put back after. The outline is
// measured by hand (two outline widths on each axis) so fill and outline can be drawn apart.
FontMeasurer::FontMeasurer(TTF_Font* font, bool bold, int outline) : font_(font), outline_(outline > 0 ? outline : 0) {
    if (font_) {
        TTF_SetFontOutline(font_, 0);
        TTF_SetFontStyle(font_, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
}

FontMeasurer::~FontMeasurer() {
    if (font_) TTF_SetFontStyle(font_, TTF_STYLE_NORMAL);
}

int FontMeasurer::width(std::string_view text) const {
    if (!font_ || text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, std::string(text).c_str(), &w, &h) != 0) return 0;
    return w + 2 * outline_;
}

int FontMeasurer::lineHeight() const { return font_ ? TTF_FontLineSkip(font_) + 2 * outline_ : 0; }

std::size_t FontMeasurer::fit(std::string_view text, int maxWidth) const {
    if (!font_ || text.empty()) return 0;
    int extent = 0, count = 0;
    if (maxWidth - 2 * outline_ <= 0) return 0;
    if (TTF_MeasureUTF8(font_, std::string(text).c_str(), maxWidth - 2 * outline_, &extent, &count) != 0) return 0;
    return utf8::bytesOfCharacters(text, static_cast<std::size_t>(count));
}

}  // namespace stage
