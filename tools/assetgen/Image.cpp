/*
 * Paints into a flat buffer of four bytes per pixel, clipping both fills and blends to the picture
 * so that callers may hang over an edge, while reading a pixel back checks no bounds.
 */
#include "Image.h"

#include <algorithm>

namespace assetgen {

Image::Image(int width, int height, Rgba fillColour)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4) {
    fill(PixelRect{0, 0, width, height}, fillColour);
}

void Image::fill(PixelRect rect, Rgba colour) {
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, width_), y1 = std::min(rect.y + rect.h, height_);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = pixel(x, y);
            p[0] = colour.r, p[1] = colour.g, p[2] = colour.b, p[3] = colour.a;
        }
    }
}

void Image::blend(int x, int y, Rgba colour, std::uint8_t coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage == 0) return;
    std::uint8_t* p = pixel(x, y);
    // Adding 127 before dividing rounds to nearest: white at coverage 128 over black gives 32767 /
    // 255 = 128.
    auto mix = [&](std::uint8_t under, std::uint8_t over) {
        return static_cast<std::uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
    };
    p[0] = mix(p[0], colour.r), p[1] = mix(p[1], colour.g), p[2] = mix(p[2], colour.b);
    // Alpha only rises: coverage 128 makes a clear pixel half opaque and leaves an opaque one at
    // 255.
    p[3] = std::max(p[3], coverage);
}

Rgba Image::at(int x, int y) const {
    const std::uint8_t* p = pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
}

}  // namespace assetgen
