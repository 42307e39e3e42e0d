// An RGBA picture in memory, straight alpha, top row first (the order PNG stores).
#pragma once

#include <cstdint>
#include <vector>

#include "Entry.h"

namespace assetgen {

struct PixelRect {
    int x{0}, y{0}, w{0}, h{0};   // y down from the top row
};

class Image {
public:
    Image(int width, int height, Rgba fill = Rgba{0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::uint8_t* data() const { return pixels_.data(); }

    void fill(PixelRect rect, Rgba colour);
    // Lays colour over the pixel with the given coverage (0..255), as text antialiasing needs.
    void blend(int x, int y, Rgba colour, std::uint8_t coverage);
    Rgba at(int x, int y) const;

private:
    std::uint8_t* pixel(int x, int y) { return pixels_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4; }

    int width_{0};
    int height_{0};
    std::vector<std::uint8_t> pixels_;
};

}  // namespace assetgen
