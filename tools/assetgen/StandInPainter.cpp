/*
 * Fills the whole box with the border shade, then its inside with the fill colour, and writes the
 * label last, so the order of the steps matters.
 */
#include "StandInPainter.h"

#include <algorithm>

#include "NameColour.h"

namespace assetgen {
namespace {

constexpr double kBorderShade = 0.55;
constexpr int kTextPadding = 2;
constexpr int kSmallestLabelledWidth = 24;
constexpr int kSmallestLabelledHeight = 12;

}  // namespace

int borderWidthFor(int width, int height) {
    const int side = std::min(width, height);
    // Tiny boxes get a border of 1 or none: a side of 7 gives 1, a side of 3 gives 0.
    if (side < 8) return side / 4;
    // A side of 120 gives 2, 150 gives 3 and 400 is capped at 4.
    return std::clamp(side / 50, 2, 4);
}

void paintStandIn(Image& image, PixelRect box, Rgba fill, const std::string& label, LabelRenderer* labels) {
    image.fill(box, darker(fill, kBorderShade));
    const int border = borderWidthFor(box.w, box.h);
    image.fill(PixelRect{box.x + border, box.y + border, box.w - 2 * border, box.h - 2 * border}, fill);
    if (!labels || box.w < kSmallestLabelledWidth || box.h < kSmallestLabelledHeight) return;
    const int inset = border + kTextPadding;
    labels->draw(image, PixelRect{box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset}, label,
                 textColourOn(fill));
}

}  // namespace assetgen
