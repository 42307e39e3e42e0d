/*
 * Fits text into a box by trial: a font size is derived from the box, the text is wrapped and
 * measured at that size, and the size shrinks until the lines fit. Only then are the lines
 * rendered and blended into the picture. Fonts opened along the way stay cached per size until the
 * renderer is destroyed. One lock is held from the first font lookup to the last blended pixel,
 * because the cache and the font library are shared.
 */
#include "LabelRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace assetgen {
namespace {

constexpr int kLargestPoints = 64;
constexpr int kSmallestPoints = 8;

int textWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
}

bool isBreakAfter(char c) { return c == ' ' || c == '_' || c == '-' || c == '.'; }

// Where a UTF-8 sequence starting at i ends.
std::size_t nextCharacter(const std::string& text, std::size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Greedy wrapping: prefer breaks after spaces, underscores, dashes and dots; split words that are too wide.
std::vector<std::string> wrap(TTF_Font* font, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t lastBreak = std::string::npos;   // position in line just after a break character
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = nextCharacter(text, i);
        const std::string candidate = line + text.substr(i, next - i);
        // An empty line takes any character, however wide, so the loop always moves on; draw()
        // then rejects the size by its own width check.
        if (!line.empty() && textWidth(font, candidate) > maxWidth) {
            // With room for "hero_wa" only, "hero_walk" yields the line "hero_" and carries "wa"
            // over to the next.
            if (lastBreak != std::string::npos && lastBreak < line.size()) {
                lines.push_back(line.substr(0, lastBreak));
                line = line.substr(lastBreak);
            } else {
                lines.push_back(line);
                line.clear();
            }
            lastBreak = std::string::npos;
            // i stays put, so the character that did not fit is tried again on the shortened line.
            continue;
        }
        line = candidate;
        if (isBreakAfter(text[i])) lastBreak = line.size();
        i = next;
    }
    if (!line.empty()) lines.push_back(line);
    for (auto& l : lines) {
        while (!l.empty() && l.back() == ' ') l.pop_back();
    }
    return lines;
}

}  // namespace

LabelRenderer::LabelRenderer(const std::filesystem::path& face) : face_(face) {
    usable_ = !face.empty() && TTF_Init() == 0;
}

LabelRenderer::~LabelRenderer() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [points, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (usable_) TTF_Quit();
}

TTF_Font* LabelRenderer::fontOfSize(int points) {
    auto [it, added] = fonts_.emplace(points, nullptr);
    // A size that fails to open stays in the map as null and is not tried again. The caller must
    // hold mutex_.
    if (added) it->second = TTF_OpenFont(face_.c_str(), points);
    return it->second;
}

bool LabelRenderer::draw(Image& image, PixelRect area, const std::string& text, Rgba colour) {
    if (!usable_ || area.w < 8 || area.h < 6 || text.empty()) return false;
    std::lock_guard lock(mutex_);
    // A 300 by 40 area starts at min(64, 20, 100) = 20 points. One under 16 high or 24 wide starts
    // below the smallest size, so the loop never runs.
    int points = std::min({kLargestPoints, area.h / 2, area.w / 3});
    // The step shrinks with the size: 64, 56, 49 and so on, then one point at a time.
    for (; points >= kSmallestPoints; points -= std::max(1, points / 8)) {
        TTF_Font* font = fontOfSize(points);
        if (!font) return false;
        const std::vector<std::string> lines = wrap(font, text, area.w);
        const int skip = TTF_FontLineSkip(font);
        const int height = skip * static_cast<int>(lines.size());
        const bool fits = height <= area.h && std::all_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return textWidth(font, l) <= area.w;
        });
        if (!fits) continue;
        int y = area.y + (area.h - height) / 2;
        for (const std::string& l : lines) {
            // Rendered in white because only the alpha is used: the top byte of each ARGB pixel
            // becomes the coverage for the caller's colour.
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255});
            if (!rendered) continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            if (!argb) continue;
            const int x = area.x + (area.w - argb->w) / 2;
            for (int row = 0; row < argb->h; ++row) {
                // Rows are pitch bytes apart, which can be more than four times the width.
                const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch);
                for (int column = 0; column < argb->w; ++column)
                    image.blend(x + column, y + row, colour, static_cast<std::uint8_t>(source[column] >> 24));
            }
            SDL_FreeSurface(argb);
            y += skip;
        }
        return true;
    }
    return false;
}

}  // namespace assetgen
