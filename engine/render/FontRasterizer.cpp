/*
 * Renders laid-out text lines into one RGBA picture in memory. draw() clears the picture, places
 * each line by the alignment, cuts what cannot show and hands the text to drawLine(), which has
 * SDL_ttf render it in white; composite() then uses that surface's alpha as coverage and tints it.
 * The measurer must stay alive meanwhile, because it holds the bold style set on the shared face.
 */
#include "engine/render/FontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace stage {

namespace {

// Lays the glyph coverage of a rendered line over the picture in one colour.
void composite(Image& image, SDL_Surface* line, int left, int top, const Color4B& color) {
    SDL_Surface* argb = line->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? line
                            : SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return;
    SDL_LockSurface(argb);
    // Clips the line to the picture: with left = -5, a 40 pixel line and a picture 20 wide, x runs
    // from 5 to 24 and lands in columns 0 to 19.
    int x0 = std::max(0, -left), x1 = std::min(argb->w, image.width - left);
    int y0 = std::max(0, -top), y1 = std::min(argb->h, image.height - top);
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        uint8_t* out = image.rgba.data() + (static_cast<size_t>(top + y) * static_cast<size_t>(image.width) +
                                            static_cast<size_t>(left + x0)) * 4;
        for (int x = x0; x < x1; ++x, out += 4) {
            unsigned coverage = row[x] >> 24;
            if (coverage == 0) continue;
            // Source-over with a premultiplied result: coverage 128 of opaque red over clear
            // pixels gives a = 128 and stores red 128, alpha 128.
            unsigned a = coverage * color.a / 255;
            unsigned keep = 255 - a;
            out[0] = static_cast<uint8_t>(color.r * a / 255 + out[0] * keep / 255);
            out[1] = static_cast<uint8_t>(color.g * a / 255 + out[1] * keep / 255);
            out[2] = static_cast<uint8_t>(color.b * a / 255 + out[2] * keep / 255);
            out[3] = static_cast<uint8_t>(a + out[3] * keep / 255);
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != line) SDL_FreeSurface(argb);
}

void drawLine(Image& image, TTF_Font* font, const std::string& text, int left, int top, int outline,
              const TextPaint& paint) {
    const SDL_Color white{255, 255, 255, 255};
    if (outline > 0) {
        TTF_SetFontOutline(font, outline);
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), white)) {
            composite(image, surface, left, top, paint.outlineColor);
            SDL_FreeSurface(surface);
        }
        // The face is shared and the fill below must be rendered without an outline.
        TTF_SetFontOutline(font, 0);
    }
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), white)) {
        // The outlined surface is larger by the outline on every side, so the fill moves in by
        // that much to sit centred in it.
        composite(image, surface, left + outline, top + outline, paint.color);
        SDL_FreeSurface(surface);
    }
}

}  // namespace

Image FontRasterizer::draw(const TextLayout& layout, const FontMeasurer& measurer, const TextPaint& paint, int width,
                           int height, int maxSide) {
    Image image;
    image.premultiplied = true;
    image.width = std::clamp(width, 0, maxSide);
    image.height = std::clamp(height, 0, maxSide);
    image.rgba.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4, 0);
    if (!measurer.font() || image.width == 0 || image.height == 0) return image;

    int lineHeight = measurer.lineHeight();
    int top = 0;
    // Alignment uses the requested height, not the cut one. A layout taller than that gives a
    // negative top, and lines wholly above the picture are skipped below.
    if (paint.vAlign == TextVAlignment::CENTER) top = (height - layout.height) / 2;
    if (paint.vAlign == TextVAlignment::BOTTOM) top = height - layout.height;
    for (const TextLine& line : layout.lines) {
        int lineTop = top;
        top += lineHeight;
        if (line.text.empty() || lineTop + lineHeight <= 0) continue;
        if (lineTop >= image.height) break;
        int left = 0;
        if (paint.hAlign == TextHAlignment::CENTER) left = (width - line.width) / 2;
        if (paint.hAlign == TextHAlignment::RIGHT) left = width - line.width;
        // Only what can show is rendered: a line far wider than the picture is cut first.
        std::string text = line.text;
        // With a negative left the room grows: left = -50 in a picture 100 wide allows 150 pixels
        // of text.
        if (left + line.width > image.width) text.resize(measurer.fit(text, image.width - left));
        if (!text.empty()) drawLine(image, measurer.font(), text, left, lineTop, measurer.outline(), paint);
    }
    return image;
}

}  // namespace stage
